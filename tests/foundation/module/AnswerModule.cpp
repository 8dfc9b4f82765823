// A module opened at run time by the loader tests.
extern "C" __attribute__((visibility("default"))) int foundation_test_answer() {
    return 42;
}
