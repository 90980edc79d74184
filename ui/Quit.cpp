#include "Callbacks.h"

int QuitCallback(int, int, int event, void*, int, int)
{
    if (event == kEventCommit) {
        QuitUserInterface(0);
    }
    return 0;
}
