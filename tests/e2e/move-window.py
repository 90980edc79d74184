"""Moves window argv[1] so that its inside's top-left is at (argv[2], argv[3]) on
the screen, asking the window manager as a pager does (_NET_MOVERESIZE_WINDOW):
the window manager moves it as it does when the user drags it, even past the
screen's edge, which it refuses a program's own request."""
import sys

from Xlib import X, display
from Xlib.protocol import event

STATIC_GRAVITY = 10
X_GIVEN, Y_GIVEN = 1 << 8, 1 << 9
FROM_PAGER = 2 << 12

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1], 0))
message = event.ClientMessage(
    window=window, client_type=d.intern_atom("_NET_MOVERESIZE_WINDOW"),
    data=(32, [STATIC_GRAVITY | X_GIVEN | Y_GIVEN | FROM_PAGER, int(sys.argv[2]),
               int(sys.argv[3]), 0, 0]))
d.screen().root.send_event(message,
                           event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.sync()
