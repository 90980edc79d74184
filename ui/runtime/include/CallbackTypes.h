#pragma once

// A function the layout file binds to a control or a panel's closing, called
// with the panel's handle, the control's identifier and the event.
using CtrlCallback = int (*)(int panel, int control, int event, void* callbackData, int eventData1,
                             int eventData2);

// A callback under the name a layout file gives it.
struct CallbackEntry
{
    const char* name;
    CtrlCallback function;
};
