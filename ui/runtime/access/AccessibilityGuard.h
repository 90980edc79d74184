#pragma once

// Every call an assistive client makes over AT-SPI is checked before Qt's bridge
// acts on it, on every path the bridge serves, the application's root among
// them: the path must name an object, the interface must be one the object
// offers, the method or property one AT-SPI documents and the bridge serves,
// the arguments of the signature AT-SPI gives it and within the object's text,
// actions and range. A call that fails is refused with a D-Bus error (a
// property that cannot be set is answered as set, changing nothing) and reaches
// no widget. Where the bridge's own answer would hang, crash or never come,
// the guard answers itself: the text at an offset, GetAll, GetBoundedRanges,
// and the reply to setting the application's id.
void GuardAccessibilityCalls();
