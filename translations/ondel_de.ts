<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>lower</source>
        <comment>how an axis title is written inside a sentence: &quot;lower&quot; for lower case, any other word to keep it as written</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sweep: %1 is not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sweep: no %1 is finite and positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to plot: no %1 is finite and positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing plotted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor at %1, point %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New chart for %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart for %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 from %2 to %3; %4 from %5 to %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Marker %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor read-outs are from the previous chart: move the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor read-outs are from the previous chart:
move the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor read-outs are from
the previous chart:
move the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor read-outs
are from the
previous chart:
move the cursor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write %2 or %3 (digits are not grouped here).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 the %2 is not a decimal mark here: write %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 groups its digits: write %2 (digits are not grouped here).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more than one decimal mark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter a value from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too small: the smallest nonzero magnitude is 2.2e-308; enter 0 or a larger value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too low: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: use digits, a decimal mark and an optional exponent, as in 4.7 or 4.7e-6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in %2: use %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a prefix here: use %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) is not offered here: use %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: write a number, then a prefix or unit if you like, as in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has two prefixes, %2 and %3: use one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R marks the decimal point only in a resistance: write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 the R marks the decimal point, so no prefix may follow: write %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken: an input holds at most %1 characters, and the text would be longer; none of it was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ondel</name>
    <message>
        <source>Resistance in Series with Inductor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor series resistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonant Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonant frequency value calculated from the entered capacitance and entered inductance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive Reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive reactance value calculated from the entered frequency and entered inductance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitive Reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitive reactance value calculated from the entered frequency and entered capacitance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance for Resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance value for resonance calculated from the entered frequency and entered capacitance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance for Resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance value for resonance calculated from the entered frequency and entered inductance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive Q calculated from inductive reactance and entered resistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ondel.uir</name>
    <message>
        <source>Ondel — Reactance Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactance chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XL (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XC (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the resonant frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor frequency unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor inductive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor inductive reactance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor capacitive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor capacitive reactance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondel — Resonant Circuit Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inductance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;apacitance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonant frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonant frequency unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive reactance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitive reactance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance for resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance for resonance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance for resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance for resonance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results are up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs changed: press Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: the inputs changed since this was calculated; press Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs make this result infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs give no defined value: the result is negative or not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs give no defined value: the result is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
