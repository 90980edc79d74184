<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>lower</source>
        <comment>how an axis title is written inside a sentence: &quot;lower&quot; for lower case, any other word to keep it as written</comment>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>No sweep: %1 is not %2</source>
        <translation>Kein Frequenzdurchlauf, denn %1 ist nicht %2</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>finite</source>
        <translation>endlich</translation>
    </message>
    <message>
        <source>No sweep: no %1 is finite and positive</source>
        <translation>Kein Frequenzdurchlauf: Keiner der Werte für %1 ist endlich und positiv</translation>
    </message>
    <message>
        <source>Nothing to plot: no %1 is finite and positive</source>
        <translation>Nichts darzustellen: Keiner der Werte für %1 ist endlich und positiv</translation>
    </message>
    <message>
        <source>Nothing plotted</source>
        <translation>Nichts dargestellt</translation>
    </message>
    <message>
        <source>Cursor at %1, point %2 of %3</source>
        <translation>Cursor bei %1, Punkt %2 von %3</translation>
    </message>
    <message>
        <source>; %1 %2</source>
        <translation>; %1 %2</translation>
    </message>
    <message>
        <source>New chart for %1. </source>
        <translation>Neues Diagramm für %1. </translation>
    </message>
    <message>
        <source>Chart for %1. </source>
        <translation>Diagramm für %1. </translation>
    </message>
    <message>
        <source> %1 from %2 to %3; %4 from %5 to %6.</source>
        <translation> %1 von %2 bis %3; %4 von %5 bis %6.</translation>
    </message>
    <message>
        <source> Marker %1.</source>
        <translation> Markierung %1.</translation>
    </message>
    <message>
        <source>Cursor read-outs are from the previous chart: move the cursor</source>
        <translation>Cursor-Anzeigen vom vorigen Diagramm: Bewegen Sie den Cursor</translation>
    </message>
    <message>
        <source>Cursor read-outs are from the previous chart:
move the cursor</source>
        <translation>Cursor-Anzeigen vom vorigen Diagramm:
Bewegen Sie den Cursor</translation>
    </message>
    <message>
        <source>Cursor read-outs are from
the previous chart:
move the cursor</source>
        <translation>Cursor-Anzeigen vom
vorigen Diagramm:
Bewegen Sie den Cursor</translation>
    </message>
    <message>
        <source>Cursor read-outs
are from the
previous chart:
move the cursor</source>
        <translation>Cursor-Anzeigen
vom vorigen
Diagramm: Bewegen
Sie den Cursor</translation>
    </message>
    <message>
        <source> %1: %2 to %3.</source>
        <translation> %1: %2 bis %3.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the quantities an axis names</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cursor read-outs are from the previous chart</source>
        <translation>Cursor-Anzeigen vom vorigen Diagramm</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>point</source>
        <translation>der Punkt</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>das Komma</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write %2 or %3 (digits are not grouped here).</source>
        <translation>%1 könnte %2 oder %3 bedeuten: Schreiben Sie %2 oder %3 (Ziffern werden hier nicht gruppiert).</translation>
    </message>
    <message>
        <source>In %1 the %2 is not a decimal mark here: write %3.</source>
        <translation>In %1 ist %2 hier kein Dezimaltrennzeichen: Schreiben Sie %3.</translation>
    </message>
    <message>
        <source>%1 groups its digits: write %2 (digits are not grouped here).</source>
        <translation>%1 gruppiert die Ziffern: Schreiben Sie %2 (Ziffern werden hier nicht gruppiert).</translation>
    </message>
    <message>
        <source>%1 has more than one decimal mark.</source>
        <translation>%1 hat mehr als ein Dezimaltrennzeichen.</translation>
    </message>
    <message>
        <source>enter a value from %1 to %2.</source>
        <translation>Geben Sie einen Wert von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Too small: the smallest nonzero magnitude is 2.2e-308; enter 0 or a larger value.</source>
        <translation>Zu klein: Der kleinste Betrag außer null ist 2,2e-308; geben Sie 0 oder einen größeren Wert ein.</translation>
    </message>
    <message>
        <source>Too large: %1</source>
        <translation>Zu groß: %1</translation>
    </message>
    <message>
        <source>Too low: %1</source>
        <translation>Zu niedrig: %1</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Not a number: use digits, a decimal mark and an optional exponent, as in 4.7 or 4.7e-6.</source>
        <translation>Keine Zahl: Verwenden Sie Ziffern, ein Dezimaltrennzeichen und wahlweise einen Exponenten, etwa 4,7 oder 4,7e-6.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>no prefix</source>
        <translation>keinen Vorsatz</translation>
    </message>
    <message>
        <source>The unit here</source>
        <translation>Der Wert hier</translation>
    </message>
    <message>
        <source>%1 is in %2: use %3.</source>
        <translation>%1 wird in %2 angegeben: Verwenden Sie %3.</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Dieser Wert</translation>
    </message>
    <message>
        <source>%1 needs a prefix here: use %2.</source>
        <translation>%1 braucht hier einen Vorsatz: Verwenden Sie %2.</translation>
    </message>
    <message>
        <source>%1 (%2) is not offered here: use %3.</source>
        <translation>%1 (%2) wird hier nicht angeboten: Verwenden Sie %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: write a number, then a prefix or unit if you like, as in %2.</source>
        <translation>%1 ist nicht lesbar: Schreiben Sie eine Zahl, nach Wunsch gefolgt von einem Vorsatz oder einer Einheit, etwa %2.</translation>
    </message>
    <message>
        <source>%1 has two prefixes, %2 and %3: use one.</source>
        <translation>%1 hat zwei Vorsätze, %2 und %3: Verwenden Sie nur einen.</translation>
    </message>
    <message>
        <source>R marks the decimal point only in a resistance: write %1.</source>
        <translation>R steht nur bei einem Widerstand für das Dezimaltrennzeichen: Schreiben Sie %1.</translation>
    </message>
    <message>
        <source>In %1 the R marks the decimal point, so no prefix may follow: write %2.</source>
        <translation>In %1 steht das R für das Dezimaltrennzeichen, also darf kein Vorsatz folgen: Schreiben Sie %2.</translation>
    </message>
    <message>
        <source>Not taken: an input holds at most %1 characters, and the text would be longer; none of it was read.</source>
        <translation>Nicht übernommen: Ein Eingabefeld fasst höchstens %1 Zeichen, und der Text wäre länger; nichts davon wurde gelesen.</translation>
    </message>
    <message>
        <source>Refused input</source>
        <translation>Abgelehnte Eingabe</translation>
    </message>
    <message>
        <source>enter a value from %1 to below %2.</source>
        <translation>Geben Sie einen Wert von %1 bis unter %2 ein.</translation>
    </message>
    <message>
        <source>yocto</source>
        <translation>Yokto</translation>
    </message>
    <message>
        <source>zepto</source>
        <translation>Zepto</translation>
    </message>
    <message>
        <source>atto</source>
        <translation>Atto</translation>
    </message>
    <message>
        <source>femto</source>
        <translation>Femto</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>Piko</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>Nano</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>Milli</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>Kilo</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>Giga</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>Tera</translation>
    </message>
    <message>
        <source>peta</source>
        <translation>Peta</translation>
    </message>
    <message>
        <source>exa</source>
        <translation>Exa</translation>
    </message>
    <message>
        <source>zetta</source>
        <translation>Zetta</translation>
    </message>
    <message>
        <source>yotta</source>
        <translation>Yotta</translation>
    </message>
</context>
<context>
    <name>Ondel</name>
    <message>
        <source>Resistance in Series with Inductor</source>
        <translation>Widerstand in Reihe zur Spule</translation>
    </message>
    <message>
        <source>Inductor series resistance.</source>
        <translation>Reihenwiderstand der Spule.</translation>
    </message>
    <message>
        <source>Resonant Frequency</source>
        <translation>Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Resonant frequency value calculated from the entered capacitance and entered inductance.</source>
        <translation>Resonanzfrequenz, berechnet aus der eingegebenen Kapazität und der eingegebenen Induktivität.</translation>
    </message>
    <message>
        <source>Inductive Reactance</source>
        <translation>Induktiver Blindwiderstand</translation>
    </message>
    <message>
        <source>Inductive reactance value calculated from the entered frequency and entered inductance.</source>
        <translation>Induktiver Blindwiderstand, berechnet aus der eingegebenen Frequenz und der eingegebenen Induktivität.</translation>
    </message>
    <message>
        <source>Capacitive Reactance</source>
        <translation>Kapazitiver Blindwiderstand</translation>
    </message>
    <message>
        <source>Capacitive reactance value calculated from the entered frequency and entered capacitance.</source>
        <translation>Kapazitiver Blindwiderstand, berechnet aus der eingegebenen Frequenz und der eingegebenen Kapazität.</translation>
    </message>
    <message>
        <source>Inductance for Resonance</source>
        <translation>Induktivität für Resonanz</translation>
    </message>
    <message>
        <source>Inductance value for resonance calculated from the entered frequency and entered capacitance.</source>
        <translation>Induktivität für Resonanz, berechnet aus der eingegebenen Frequenz und der eingegebenen Kapazität.</translation>
    </message>
    <message>
        <source>Capacitance for Resonance</source>
        <translation>Kapazität für Resonanz</translation>
    </message>
    <message>
        <source>Capacitance value for resonance calculated from the entered frequency and entered inductance.</source>
        <translation>Kapazität für Resonanz, berechnet aus der eingegebenen Frequenz und der eingegebenen Induktivität.</translation>
    </message>
    <message>
        <source>Inductive Q</source>
        <translation>Spulengüte</translation>
    </message>
    <message>
        <source>Inductive Q calculated from inductive reactance and entered resistance.</source>
        <translation>Spulengüte, berechnet aus dem induktiven Blindwiderstand und dem eingegebenen Widerstand.</translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation>Induktiv</translation>
    </message>
    <message>
        <source>Capacitive</source>
        <translation>Kapazitiv</translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation>Impedanz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>XL (Ω)</source>
        <translation>XL (Ω)</translation>
    </message>
    <message>
        <source>XC (Ω)</source>
        <translation>XC (Ω)</translation>
    </message>
    <message>
        <source>Z (Ω)</source>
        <translation>Z (Ω)</translation>
    </message>
    <message>
        <source>Bandwidth not drawn: with a negative resistance the half-power frequencies are undefined</source>
        <translation>Bandbreite nicht gezeichnet: Bei negativem Widerstand sind die Grenzfrequenzen nicht definiert</translation>
    </message>
    <message>
        <source>There is none: the next value of the series is past the largest number the calculator holds.</source>
        <translation>Es gibt keinen: Der nächste Wert der Reihe liegt jenseits der größten Zahl, die der Rechner darstellen kann.</translation>
    </message>
    <message>
        <source>Tolerance ±%1 L, ±%2 C</source>
        <translation>Toleranz ±%1 L, ±%2 C</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Blindwiderstand</translation>
    </message>
</context>
<context>
    <name>Ondel.uir</name>
    <message>
        <source>Ondel — Reactance Chart</source>
        <translation>Ondel — Blindwiderstandsdiagramm</translation>
    </message>
    <message>
        <source>Reactance chart</source>
        <translation>Blindwiderstandsdiagramm</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Blindwiderstand</translation>
    </message>
    <message>
        <source>f (Hz)</source>
        <translation>f (Hz)</translation>
    </message>
    <message>
        <source>the resonant frequency</source>
        <translation>die Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Inductive reactance</source>
        <translation>Induktiver Blindwiderstand</translation>
    </message>
    <message>
        <source>Capacitive reactance</source>
        <translation>Kapazitiver Blindwiderstand</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Cursor frequency</source>
        <translation>Frequenz am Cursor</translation>
    </message>
    <message>
        <source>Cursor frequency unit</source>
        <translation>Einheit der Frequenz am Cursor</translation>
    </message>
    <message>
        <source>Cursor inductive reactance</source>
        <translation>Induktiver Blindwiderstand am Cursor</translation>
    </message>
    <message>
        <source>Cursor inductive reactance unit</source>
        <translation>Einheit des induktiven Blindwiderstands am Cursor</translation>
    </message>
    <message>
        <source>Cursor capacitive reactance</source>
        <translation>Kapazitiver Blindwiderstand am Cursor</translation>
    </message>
    <message>
        <source>Cursor capacitive reactance unit</source>
        <translation>Einheit des kapazitiven Blindwiderstands am Cursor</translation>
    </message>
    <message>
        <source>Ondel — Resonant Circuit Calculator</source>
        <translation>Ondel — Schwingkreisrechner</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Schaltung</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Widerstand</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Einheit des Widerstands</translation>
    </message>
    <message>
        <source>&amp;Inductance</source>
        <translation>&amp;Induktivität</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Induktivität</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>Einheit der Induktivität</translation>
    </message>
    <message>
        <source>C&amp;apacitance</source>
        <translation>&amp;Kapazität</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Einheit der Kapazität</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Frequenz</translation>
    </message>
    <message>
        <source>Frequency unit</source>
        <translation>Einheit der Frequenz</translation>
    </message>
    <message>
        <source>Resonant frequency</source>
        <translation>Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Resonant frequency unit</source>
        <translation>Einheit der Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Inductive reactance unit</source>
        <translation>Einheit des induktiven Blindwiderstands</translation>
    </message>
    <message>
        <source>Capacitive reactance unit</source>
        <translation>Einheit des kapazitiven Blindwiderstands</translation>
    </message>
    <message>
        <source>Inductance for resonance</source>
        <translation>Induktivität für Resonanz</translation>
    </message>
    <message>
        <source>Inductance for resonance unit</source>
        <translation>Einheit der Induktivität für Resonanz</translation>
    </message>
    <message>
        <source>Capacitance for resonance</source>
        <translation>Kapazität für Resonanz</translation>
    </message>
    <message>
        <source>Capacitance for resonance unit</source>
        <translation>Einheit der Kapazität für Resonanz</translation>
    </message>
    <message>
        <source>Inductive Q</source>
        <translation>Spulengüte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Results up to date</source>
        <translation>Ergebnisse aktuell</translation>
    </message>
    <message>
        <source>Results are up to date</source>
        <translation>Die Ergebnisse sind aktuell</translation>
    </message>
    <message>
        <source>Inputs changed</source>
        <translation>Eingaben geändert</translation>
    </message>
    <message>
        <source>Inputs changed: press Calculate</source>
        <translation>Eingaben geändert: Drücken Sie „Berechnen“</translation>
    </message>
    <message>
        <source>Out of date: the inputs changed since this was calculated; press Calculate.</source>
        <translation>Veraltet: Die Eingaben haben sich seit der Berechnung geändert; drücken Sie „Berechnen“.</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Auslegung</translation>
    </message>
    <message>
        <source>Ondel — Circuit Design</source>
        <translation>Ondel — Schaltungsauslegung</translation>
    </message>
    <message>
        <source>Series circuit</source>
        <translation>Reihenschwingkreis</translation>
    </message>
    <message>
        <source>Characteristic impedance</source>
        <translation>Kennwiderstand</translation>
    </message>
    <message>
        <source>Characteristic impedance unit</source>
        <translation>Einheit des Kennwiderstands</translation>
    </message>
    <message>
        <source>Circuit Q</source>
        <translation>Kreisgüte</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Bandwidth unit</source>
        <translation>Einheit der Bandbreite</translation>
    </message>
    <message>
        <source>Lower half-power frequency</source>
        <translation>Untere Grenzfrequenz</translation>
    </message>
    <message>
        <source>Lower half-power frequency unit</source>
        <translation>Einheit der unteren Grenzfrequenz</translation>
    </message>
    <message>
        <source>Upper half-power frequency</source>
        <translation>Obere Grenzfrequenz</translation>
    </message>
    <message>
        <source>Upper half-power frequency unit</source>
        <translation>Einheit der oberen Grenzfrequenz</translation>
    </message>
    <message>
        <source>Dynamic resistance in parallel</source>
        <translation>Resonanzwiderstand im Parallelkreis</translation>
    </message>
    <message>
        <source>Dynamic resistance in parallel unit</source>
        <translation>Einheit des Resonanzwiderstands im Parallelkreis</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>&amp;Inductance tolerance</source>
        <translation>Toleranz der &amp;Induktivität</translation>
    </message>
    <message>
        <source>Inductance tolerance</source>
        <translation>Toleranz der Induktivität</translation>
    </message>
    <message>
        <source>&amp;Capacitance tolerance</source>
        <translation>Toleranz der &amp;Kapazität</translation>
    </message>
    <message>
        <source>Capacitance tolerance</source>
        <translation>Toleranz der Kapazität</translation>
    </message>
    <message>
        <source>Lowest resonant frequency</source>
        <translation>Niedrigste Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Lowest resonant frequency unit</source>
        <translation>Einheit der niedrigsten Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Highest resonant frequency</source>
        <translation>Höchste Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Highest resonant frequency unit</source>
        <translation>Einheit der höchsten Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Standard parts</source>
        <translation>Bauteile der Normreihe</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Normreihe</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Normreihe</translation>
    </message>
    <message>
        <source>Standard capacitance below</source>
        <translation>Nächstkleinere Normkapazität</translation>
    </message>
    <message>
        <source>Standard capacitance below unit</source>
        <translation>Einheit der nächstkleineren Normkapazität</translation>
    </message>
    <message>
        <source>Standard capacitance above</source>
        <translation>Nächstgrößere Normkapazität</translation>
    </message>
    <message>
        <source>Standard capacitance above unit</source>
        <translation>Einheit der nächstgrößeren Normkapazität</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance below</source>
        <translation>Resonanzfrequenz mit der kleineren Kapazität</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance below unit</source>
        <translation>Einheit der Resonanzfrequenz mit der kleineren Kapazität</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance above</source>
        <translation>Resonanzfrequenz mit der größeren Kapazität</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance above unit</source>
        <translation>Einheit der Resonanzfrequenz mit der größeren Kapazität</translation>
    </message>
    <message>
        <source>Frequency error with the capacitance below</source>
        <translation>Frequenzabweichung mit der kleineren Kapazität</translation>
    </message>
    <message>
        <source>Frequency error with the capacitance above</source>
        <translation>Frequenzabweichung mit der größeren Kapazität</translation>
    </message>
    <message>
        <source>Standard inductance below</source>
        <translation>Nächstkleinere Norminduktivität</translation>
    </message>
    <message>
        <source>Standard inductance below unit</source>
        <translation>Einheit der nächstkleineren Norminduktivität</translation>
    </message>
    <message>
        <source>Standard inductance above</source>
        <translation>Nächstgrößere Norminduktivität</translation>
    </message>
    <message>
        <source>Standard inductance above unit</source>
        <translation>Einheit der nächstgrößeren Norminduktivität</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance below</source>
        <translation>Resonanzfrequenz mit der kleineren Induktivität</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance below unit</source>
        <translation>Einheit der Resonanzfrequenz mit der kleineren Induktivität</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance above</source>
        <translation>Resonanzfrequenz mit der größeren Induktivität</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance above unit</source>
        <translation>Einheit der Resonanzfrequenz mit der größeren Induktivität</translation>
    </message>
    <message>
        <source>Frequency error with the inductance below</source>
        <translation>Frequenzabweichung mit der kleineren Induktivität</translation>
    </message>
    <message>
        <source>Frequency error with the inductance above</source>
        <translation>Frequenzabweichung mit der größeren Induktivität</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation>Impedanz</translation>
    </message>
    <message>
        <source>Cursor impedance</source>
        <translation>Impedanz am Cursor</translation>
    </message>
    <message>
        <source>Cursor impedance unit</source>
        <translation>Einheit der Impedanz am Cursor</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>The inputs make this result infinite.</source>
        <translation>Mit diesen Eingaben ist das Ergebnis unendlich.</translation>
    </message>
    <message>
        <source>The inputs give no defined value: the result is negative or not a number.</source>
        <translation>Die Eingaben ergeben keinen definierten Wert: Das Ergebnis ist negativ oder keine Zahl.</translation>
    </message>
    <message>
        <source>The inputs give no defined value: the result is not a number.</source>
        <translation>Die Eingaben ergeben keinen definierten Wert: Das Ergebnis ist keine Zahl.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a result that has no value at all</comment>
        <translation>keiner</translation>
    </message>
</context>
</TS>
