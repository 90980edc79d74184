#pragma once

class QWidget;

// Joins the repaint of a widget that has just changed with those of its
// siblings that changed in the same event pass, into the one rectangle that
// holds them all, while they stand close enough together that it is little
// more than their own area. A window system takes each rectangle of a repaint
// as a request of its own, and a block of read-outs of two heights side by
// side would otherwise reach it in as many pieces as its edges cut it into.
void JoinRepaint(QWidget& widget);
