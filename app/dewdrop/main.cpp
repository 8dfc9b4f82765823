#include "platform/foundation/process/CoreDumps.h"
#include "platform/foundation/process/StandardDescriptors.h"
#include "widget/bundle/LockScreenWidgetBundle.h"

int main(int argc, char** argv) {
    foundation::reopenClosedStandardDescriptors();
    // The extension reads the user's bearer credential: no dump of its
    // memory may leave the process.
    foundation::disableCoreDumps();
    return dewdrop::LockScreenWidgetBundle::main(argc, argv);
}
