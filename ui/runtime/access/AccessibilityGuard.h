#pragma once

// Every call an assistive client makes over AT-SPI is checked before Qt's bridge
// acts on it: offsets and lengths must lie within the object's text, an input's
// text must stay within its limit, action and selection indices must name one,
// and a value must be finite and within the object's range. A call that fails is
// answered with an InvalidArgs error and reaches no widget. Qt's bridge would
// otherwise loop for ever over a range ending at INT_MAX, pad a text with
// billions of spaces to insert past its end, or turn NaN into the first point.
void GuardAccessibilityCalls();
