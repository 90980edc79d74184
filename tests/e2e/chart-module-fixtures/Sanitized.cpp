// Built under AddressSanitizer, as the sanitizer build's module is, whose
// run-time ends a program not started with it as soon as it is loaded.
extern "C" __attribute__((visibility("default"))) int OndelMakeGraph(const int* points)
{
    return points[0];
}
