#include "widget/bundle/LockScreenWidgetBundle.h"

int main(int argc, char** argv) {
    return dewdrop::LockScreenWidgetBundle::main(argc, argv);
}
