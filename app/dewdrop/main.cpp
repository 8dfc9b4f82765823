#include "platform/foundation/StandardDescriptors.h"
#include "widget/bundle/LockScreenWidgetBundle.h"

int main(int argc, char** argv) {
    foundation::reopenClosedStandardDescriptors();
    return dewdrop::LockScreenWidgetBundle::main(argc, argv);
}
