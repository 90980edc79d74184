// A module of another program that happens to export the maker's name, with a
// signature of its own and no build identity.
extern "C" __attribute__((visibility("default"))) int OndelMakeGraph(int points)
{
    return points + 1;
}
