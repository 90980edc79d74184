<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Ondel</source>
        <translation>Über Ondel</translation>
    </message>
    <message>
        <source>A precise calculator for a resonant circuit: an inductor with its series resistance, and a capacitor.</source>
        <translation>Ein genauer Rechner für einen Schwingkreis: eine Spule mit ihrem Reihenwiderstand und ein Kondensator.</translation>
    </message>
    <message>
        <source>Licensed under the MIT licence; see the file LICENSE.</source>
        <translation>Lizenziert unter der MIT-Lizenz; siehe die Datei LICENSE.</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Bug tracker:</source>
        <translation>Fehlerverfolgung:</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>lower</source>
        <comment>how an axis title is written inside a sentence: &quot;lower&quot; for lower case, any other word to keep it as written</comment>
        <translation>unverändert</translation>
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
        <source>Bands hidden</source>
        <translation>Bereiche ausgeblendet</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 eingeblendet</translation>
    </message>
    <message>
        <source>%1 hidden</source>
        <translation>%1 ausgeblendet</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a trace&apos;s value at the cursor</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <comment>the frequency axis in view</comment>
        <translation>%1 von %2 bis %3</translation>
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
    <message>
        <source>No sweep: %1 is not finite</source>
        <comment>the marker&apos;s value is not a number</comment>
        <translation>Kein Frequenzdurchlauf, denn %1 ist nicht definiert</translation>
    </message>
    <message>
        <source>No sweep: %1 is not finite</source>
        <comment>the marker&apos;s value is infinite</comment>
        <translation>Kein Frequenzdurchlauf, denn %1 ist unendlich</translation>
    </message>
    <message>
        <source>No sweep: %1 is not positive</source>
        <translation>Kein Frequenzdurchlauf, denn %1 ist nicht positiv</translation>
    </message>
    <message>
        <source>No sweep: no %1 is finite and positive</source>
        <comment>%1 names the axis&apos;s quantity as its title does, without its article</comment>
        <translation>Kein Frequenzdurchlauf: Kein Wert der Größe „%1“ ist endlich und positiv</translation>
    </message>
    <message>
        <source>Nothing to plot: no %1 is finite and positive</source>
        <comment>%1 names the axis&apos;s quantity as its title does, without its article</comment>
        <translation>Nichts darzustellen: Kein Wert der Größe „%1“ ist endlich und positiv</translation>
    </message>
    <message>
        <source> %1 on the right from %2 to %3.</source>
        <translation> %1 rechts von %2 bis %3.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Ondel</source>
        <translation>Ü&amp;ber Ondel</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>%1 could mean %2 or %3: write %2 or %3 (digits are not grouped here).</source>
        <translation>%1 könnte %2 oder %3 bedeuten: Schreiben Sie %2 oder %3 (Tausendertrennzeichen sind hier nicht vorgesehen).</translation>
    </message>
    <message>
        <source>%1 groups its digits: write %2 (digits are not grouped here).</source>
        <translation>%1 enthält Tausendertrennzeichen: Schreiben Sie %2 (Tausendertrennzeichen sind hier nicht vorgesehen).</translation>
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
        <translation>Zu klein: Der kleinste Betrag außer null ist 2,2e-308; geben Sie 0 oder einen Wert mit größerem Betrag ein.</translation>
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
        <source>%1 (%2) is not offered here: use %3.</source>
        <translation>Der Vorsatz %1 (%2) ist hier nicht vorgesehen: Verwenden Sie %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: write a number, then a prefix or unit if you like, as in %2.</source>
        <translation>„%1“ ist keine gültige Eingabe: Schreiben Sie eine Zahl, nach Wunsch gefolgt von einem Vorsatz oder einer Einheit, etwa %2.</translation>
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
        <translation>Nicht übernommen: Ein Eingabefeld fasst höchstens %1 Zeichen, und der Text wäre länger; nichts davon wurde übernommen.</translation>
    </message>
    <message>
        <source>Refused input</source>
        <translation>Ungültige Eingabe</translation>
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
    <message>
        <source>In %1 the point is not a decimal mark here: write %2.</source>
        <translation>In %1 ist der Punkt hier kein Dezimaltrennzeichen: Schreiben Sie %2.</translation>
    </message>
    <message>
        <source>In %1 the comma is not a decimal mark here: write %2.</source>
        <translation>In %1 ist das Komma hier kein Dezimaltrennzeichen: Schreiben Sie %2.</translation>
    </message>
    <message>
        <source>In %1 the &apos;%2&apos; is not a decimal mark here: write %3.</source>
        <translation>In %1 ist „%2“ hier kein Dezimaltrennzeichen: Schreiben Sie %3.</translation>
    </message>
    <message>
        <source>The unit here is in %1: use %2.</source>
        <translation>Die Einheit ist hier %1: Verwenden Sie %2.</translation>
    </message>
    <message>
        <source>%1 is in %2: use %3.</source>
        <comment>%1 names a quantity as its label does (&quot;Inductance&quot;), without its article</comment>
        <translation>Die Größe „%1“ wird in %2 angegeben: Verwenden Sie %3.</translation>
    </message>
    <message>
        <source>This value needs a prefix here: use %1.</source>
        <translation>Dieser Wert braucht hier einen Vorsatz: Verwenden Sie %1.</translation>
    </message>
    <message>
        <source>%1 needs a prefix here: use %2.</source>
        <comment>%1 names a quantity as its label does (&quot;Inductance&quot;), without its article</comment>
        <translation>Für die Größe „%1“ ist hier ein Vorsatz nötig: Verwenden Sie %2.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between prefixes or units of a list of choices</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between numbers of a list of examples</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot read %1: write a number, then a prefix or unit if you like, as in %2; or %3, or nothing, for none.</source>
        <translation>„%1“ ist keine gültige Eingabe: Schreiben Sie eine Zahl, nach Wunsch gefolgt von einem Vorsatz oder einer Einheit, etwa %2. Für keinen Wert schreiben Sie „%3“ oder lassen das Feld leer.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Puts the cursor on %1.</source>
        <translation>Setzt den Cursor auf %1.</translation>
    </message>
    <message>
        <source>Centres the view on %1, its band a third of the view wide.</source>
        <translation>Zentriert die Ansicht auf %1; der Bereich der Bandbreite nimmt ein Drittel der Ansicht ein.</translation>
    </message>
    <message>
        <source>Shows or hides the shaded bands.</source>
        <translation>Blendet die schattierten Bereiche ein oder aus.</translation>
    </message>
    <message>
        <source>Shows or hides the trace %1.</source>
        <translation>Blendet die Kurve %1 ein oder aus.</translation>
    </message>
    <message>
        <source>Opens this help; pressed in the help, About Ondel.</source>
        <translation>Öffnet diese Hilfe; in der Hilfe gedrückt „Über Ondel“.</translation>
    </message>
    <message>
        <source>What’s This: the next click on a control explains it.</source>
        <translation>Direkthilfe: Der nächste Klick auf ein Bedienelement erklärt es.</translation>
    </message>
    <message>
        <source>About Ondel: version, licence, home page, bug tracker and About Qt.</source>
        <translation>„Über Ondel“: Version, Lizenz, Homepage, Fehlerverfolgung und „Über Qt“.</translation>
    </message>
    <message>
        <source>Closes the window.</source>
        <translation>Schließt das Fenster.</translation>
    </message>
    <message>
        <source>Copies every input and result of the window as a table.</source>
        <translation>Kopiert alle Eingaben und Ergebnisse des Fensters als Tabelle.</translation>
    </message>
    <message>
        <source>Explains the focused result, as a right click does.</source>
        <translation>Erklärt das ausgewählte Ergebnis wie ein Rechtsklick.</translation>
    </message>
    <message>
        <source>Presses the window’s default command.</source>
        <translation>Löst den Standardbefehl des Fensters aus.</translation>
    </message>
    <message>
        <source>In an edited input: restores its last accepted value.</source>
        <translation>In einer geänderten Eingabe: stellt den zuletzt gültigen Wert wieder her.</translation>
    </message>
    <message>
        <source>Moves to the next or the previous control.</source>
        <translation>Geht zum nächsten oder vorigen Bedienelement.</translation>
    </message>
    <message>
        <source>Moves the cursor one point down in frequency.</source>
        <translation>Setzt den Cursor einen Punkt zu tieferer Frequenz.</translation>
    </message>
    <message>
        <source>Moves the cursor one point up in frequency.</source>
        <translation>Setzt den Cursor einen Punkt zu höherer Frequenz.</translation>
    </message>
    <message>
        <source>Moves the cursor 50 points down in frequency.</source>
        <translation>Setzt den Cursor 50 Punkte zu tieferer Frequenz.</translation>
    </message>
    <message>
        <source>Moves the cursor 50 points up in frequency.</source>
        <translation>Setzt den Cursor 50 Punkte zu höherer Frequenz.</translation>
    </message>
    <message>
        <source>Moves the cursor to the lowest frequency.</source>
        <translation>Setzt den Cursor auf die tiefste Frequenz.</translation>
    </message>
    <message>
        <source>Moves the cursor to the highest frequency.</source>
        <translation>Setzt den Cursor auf die höchste Frequenz.</translation>
    </message>
    <message>
        <source>Zooms in on the frequency axis, about the cursor.</source>
        <translation>Vergrößert die Frequenzachse um den Cursor.</translation>
    </message>
    <message>
        <source>Zooms out on the frequency axis.</source>
        <translation>Verkleinert die Frequenzachse.</translation>
    </message>
    <message>
        <source>Returns to the chart’s first view.</source>
        <translation>Kehrt zur ersten Ansicht des Diagramms zurück.</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Explains the result: what it is and how it is worked out.</source>
        <translation>Erklärt das Ergebnis: was es ist und wie es berechnet wird.</translation>
    </message>
    <message>
        <source>Click or drag</source>
        <translation>Klicken oder Ziehen</translation>
    </message>
    <message>
        <source>Puts the cursor on the point nearest the pointer.</source>
        <translation>Setzt den Cursor auf den Punkt, der dem Mauszeiger am nächsten liegt.</translation>
    </message>
    <message>
        <source>Shift+drag or middle drag</source>
        <translation>Umschalt+Ziehen oder Ziehen mit der mittleren Maustaste</translation>
    </message>
    <message>
        <source>Moves the view.</source>
        <translation>Verschiebt die Ansicht.</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Zooms the horizontal axis about the pointer.</source>
        <translation>Vergrößert oder verkleinert die waagerechte Achse um den Mauszeiger.</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zooms the vertical axis about the pointer.</source>
        <translation>Vergrößert oder verkleinert die senkrechte Achse um den Mauszeiger.</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Click on a legend entry</source>
        <translation>Klick auf einen Legendeneintrag</translation>
    </message>
    <message>
        <source>Shows or hides that trace or band.</source>
        <translation>Blendet diese Kurve oder diesen Bereich ein oder aus.</translation>
    </message>
    <message>
        <source>In a unit list: chooses the unit with that prefix.</source>
        <translation>In einer Einheitenliste: wählt die Einheit mit diesem Vorsatz.</translation>
    </message>
    <message>
        <source>Presses “%1”.</source>
        <translation>Löst „%1“ aus.</translation>
    </message>
    <message>
        <source>Goes to “%1”.</source>
        <translation>Geht zu „%1“.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>Every formula is written out in the README, in its sections “What it computes”, “The chart” and “The Design window” (%1), and in the manual page: &lt;tt&gt;man ondel&lt;/tt&gt;.</source>
        <translation>Alle Formeln stehen in der README, in den Abschnitten „What it computes“, „The chart“ und „The Design window“ (%1), und in der Handbuchseite: &lt;tt&gt;man ondel&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>From %1 to below %2.</source>
        <translation>Von %1 bis unter %2.</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>Von %1 bis %2.</translation>
    </message>
    <message>
        <source>Choose one of: %1.</source>
        <translation>Zur Wahl stehen: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Tasten: %1.</translation>
    </message>
    <message>
        <source>Copies the value of the focused result or unit, or on the chart its table of points.</source>
        <translation>Kopiert den Wert des ausgewählten Ergebnisses oder die gewählte Einheit, im Diagramm die Tabelle seiner Punkte.</translation>
    </message>
    <message>
        <source>Takes a number in %1 (%2), with an SI prefix after it if you like: “4.7m” or “4.7 m%1”. Or choose its unit in the list beside it.</source>
        <translation>Erwartet eine Zahl in %1 (%2), nach Wunsch mit einem SI-Vorsatz dahinter: „4,7m“ oder „4,7 m%1“. Die Einheit können Sie auch in der Liste daneben wählen.</translation>
    </message>
    <message>
        <source>Takes a number in %1 (%2).</source>
        <translation>Erwartet eine Zahl in %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Ondel</name>
    <message>
        <source>Resistance in Series with Inductor</source>
        <translation>Reihenwiderstand der Spule</translation>
    </message>
    <message>
        <source>Inductor series resistance.</source>
        <translation>Der Verlustwiderstand der Spule, in Reihe zu ihrer Induktivität.</translation>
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
        <translation>Spulengüte, berechnet aus dem induktiven Blindwiderstand und dem eingegebenen Reihenwiderstand.</translation>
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
        <translation>Scheinwiderstand |Z|</translation>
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
        <translation>Bandbreite nicht gezeichnet: Bei negativem Reihenwiderstand sind die Grenzfrequenzen nicht definiert</translation>
    </message>
    <message>
        <source>There is none: the next value of the series is past the largest number the calculator holds.</source>
        <translation>Es gibt keinen: Der nächste Wert der Normreihe liegt jenseits der größten Zahl, die der Rechner darstellen kann.</translation>
    </message>
    <message>
        <source>Characteristic Impedance</source>
        <translation>Kennwiderstand</translation>
    </message>
    <message>
        <source>Z₀ = √(L / C), from the inductance and capacitance of the last calculation: the reactance of either part at resonance.</source>
        <translation>Z₀ = √(L / C), aus der Induktivität und der Kapazität der letzten Berechnung: der Blindwiderstand jedes der beiden Bauteile bei Resonanz.</translation>
    </message>
    <message>
        <source>Circuit Q</source>
        <translation>Kreisgüte</translation>
    </message>
    <message>
        <source>Q = Z₀ / R: the characteristic impedance over the series resistance, how sharp the resonance is.</source>
        <translation>Q = Z₀ / R: der Kennwiderstand geteilt durch den Reihenwiderstand; sie gibt an, wie scharf die Resonanz ist.</translation>
    </message>
    <message>
        <source>BW = f₀ / Q, with f₀ = 1 / (6.28318 √(L C)): the width of the band between the half-power frequencies.</source>
        <translation>BW = f₀ / Q mit f₀ = 1 / (6,28318 √(L C)): die Breite des Frequenzbereichs zwischen den beiden Grenzfrequenzen.</translation>
    </message>
    <message>
        <source>Lower Half-Power Frequency</source>
        <translation>Untere Grenzfrequenz</translation>
    </message>
    <message>
        <source>√(f₀² + (BW/2)²) − BW/2: below resonance, where the circuit takes half the power it takes at resonance (−3 dB).</source>
        <translation>√(f₀² + (BW/2)²) − BW/2: unterhalb der Resonanz, wo der Kreis die Hälfte der Leistung bei Resonanz aufnimmt (−3 dB).</translation>
    </message>
    <message>
        <source>Upper Half-Power Frequency</source>
        <translation>Obere Grenzfrequenz</translation>
    </message>
    <message>
        <source>√(f₀² + (BW/2)²) + BW/2: above resonance, where the circuit takes half the power it takes at resonance (−3 dB).</source>
        <translation>√(f₀² + (BW/2)²) + BW/2: oberhalb der Resonanz, wo der Kreis die Hälfte der Leistung bei Resonanz aufnimmt (−3 dB).</translation>
    </message>
    <message>
        <source>Dynamic Resistance in Parallel</source>
        <translation>Resonanzwiderstand im Parallelkreis</translation>
    </message>
    <message>
        <source>L / (C R): the impedance at resonance of the inductor, with its series resistance, and the capacitor in parallel.</source>
        <translation>L / (C R): der Scheinwiderstand bei Resonanz, wenn die Spule mit ihrem Reihenwiderstand und der Kondensator parallel geschaltet sind.</translation>
    </message>
    <message>
        <source>Lowest Resonant Frequency</source>
        <translation>Niedrigste Resonanzfrequenz</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L (1 + tL) C (1 + tC))): the resonance with both parts at the top of their tolerances tL and tC.</source>
        <translation>1 / (6,28318 √(L (1 + tL) C (1 + tC))): die Resonanz mit beiden Bauteilen am oberen Ende ihres Toleranzbereichs (tL und tC).</translation>
    </message>
    <message>
        <source>Highest Resonant Frequency</source>
        <translation>Höchste Resonanzfrequenz</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L (1 − tL) C (1 − tC))): the resonance with both parts at the bottom of their tolerances tL and tC.</source>
        <translation>1 / (6,28318 √(L (1 − tL) C (1 − tC))): die Resonanz mit beiden Bauteilen am unteren Ende ihres Toleranzbereichs (tL und tC).</translation>
    </message>
    <message>
        <source>Standard Capacitance Below</source>
        <translation>Nächstkleinere Normkapazität</translation>
    </message>
    <message>
        <source>The largest value of the series at most the capacitance for resonance, 1 / ((6.28318 F)² L); one that reads as a series value is that value.</source>
        <translation>Der größte Wert der Normreihe, der die Kapazität für Resonanz, 1 / ((6,28318 F)² L), nicht übersteigt; eine Kapazität, die als Wert der Normreihe angezeigt wird, ist dieser Wert.</translation>
    </message>
    <message>
        <source>Standard Capacitance Above</source>
        <translation>Nächstgrößere Normkapazität</translation>
    </message>
    <message>
        <source>The smallest value of the series at least the capacitance for resonance, 1 / ((6.28318 F)² L); one that reads as a series value is that value.</source>
        <translation>Der kleinste Wert der Normreihe, der die Kapazität für Resonanz, 1 / ((6,28318 F)² L), nicht unterschreitet; eine Kapazität, die als Wert der Normreihe angezeigt wird, ist dieser Wert.</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Capacitance Below</source>
        <translation>Resonanzfrequenz mit der nächstkleineren Normkapazität</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the entered inductance and the standard capacitance below.</source>
        <translation>1 / (6,28318 √(L C)) mit der eingegebenen Induktivität und der nächstkleineren Normkapazität.</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Capacitance Above</source>
        <translation>Resonanzfrequenz mit der nächstgrößeren Normkapazität</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the entered inductance and the standard capacitance above.</source>
        <translation>1 / (6,28318 √(L C)) mit der eingegebenen Induktivität und der nächstgrößeren Normkapazität.</translation>
    </message>
    <message>
        <source>Frequency Error with the Capacitance Below</source>
        <translation>Frequenzabweichung mit der nächstkleineren Normkapazität</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance below lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit der nächstkleineren Normkapazität von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>Frequency Error with the Capacitance Above</source>
        <translation>Frequenzabweichung mit der nächstgrößeren Normkapazität</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance above lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit der nächstgrößeren Normkapazität von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>Standard Inductance Below</source>
        <translation>Nächstkleinere Norminduktivität</translation>
    </message>
    <message>
        <source>The largest value of the series at most the inductance for resonance, 1 / ((6.28318 F)² C); one that reads as a series value is that value.</source>
        <translation>Der größte Wert der Normreihe, der die Induktivität für Resonanz, 1 / ((6,28318 F)² C), nicht übersteigt; eine Induktivität, die als Wert der Normreihe angezeigt wird, ist dieser Wert.</translation>
    </message>
    <message>
        <source>Standard Inductance Above</source>
        <translation>Nächstgrößere Norminduktivität</translation>
    </message>
    <message>
        <source>The smallest value of the series at least the inductance for resonance, 1 / ((6.28318 F)² C); one that reads as a series value is that value.</source>
        <translation>Der kleinste Wert der Normreihe, der die Induktivität für Resonanz, 1 / ((6,28318 F)² C), nicht unterschreitet; eine Induktivität, die als Wert der Normreihe angezeigt wird, ist dieser Wert.</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Inductance Below</source>
        <translation>Resonanzfrequenz mit der nächstkleineren Norminduktivität</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the standard inductance below and the entered capacitance.</source>
        <translation>1 / (6,28318 √(L C)) mit der nächstkleineren Norminduktivität und der eingegebenen Kapazität.</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Inductance Above</source>
        <translation>Resonanzfrequenz mit der nächstgrößeren Norminduktivität</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the standard inductance above and the entered capacitance.</source>
        <translation>1 / (6,28318 √(L C)) mit der nächstgrößeren Norminduktivität und der eingegebenen Kapazität.</translation>
    </message>
    <message>
        <source>Frequency Error with the Inductance Below</source>
        <translation>Frequenzabweichung mit der nächstkleineren Norminduktivität</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard inductance below lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit der nächstkleineren Norminduktivität von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>Frequency Error with the Inductance Above</source>
        <translation>Frequenzabweichung mit der nächstgrößeren Norminduktivität</translation>
    </message>
    <message>
        <source>Tolerance ±%1 L, ±%2 C</source>
        <translation>Toleranzbereich L ±%1; C ±%2</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Blindwiderstand</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard inductance above lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit der nächstgrößeren Norminduktivität von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>Zero-Phase Frequency of the Tank</source>
        <translation>Frequenz bei Phase null des Parallelkreises</translation>
    </message>
    <message>
        <source>ω / 6.28318 with ω² = (L − C R²) / (L C (L − C ESR²)): where the parallel tank&apos;s impedance is a pure resistance; not defined where ω² is not positive and finite. The load across the tank does not move it.</source>
        <translation>ω / 6,28318 mit ω² = (L − C R²) / (L C (L − C ESR²)): wo die Impedanz des Parallelkreises ein reiner Widerstand ist; nicht definiert, wo ω² nicht positiv und endlich ist. Die Last am Kreis verschiebt sie nicht.</translation>
    </message>
    <message>
        <source>Impedance at Zero Phase</source>
        <translation>Scheinwiderstand bei Phase null</translation>
    </message>
    <message>
        <source>|Z| at the zero-phase frequency, with Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load); with no ESR and no load, the dynamic resistance L / (C R).</source>
        <translation>|Z| bei der Frequenz bei Phase null, mit Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load); ohne ESR und ohne Last der Resonanzwiderstand L / (C R).</translation>
    </message>
    <message>
        <source>Frequency of the Impedance Maximum</source>
        <translation>Frequenz des größten Scheinwiderstands</translation>
    </message>
    <message>
        <source>Where |Z| of the parallel tank is largest, Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load), found by bracketing the maximum down to neighbouring doubles.</source>
        <translation>Wo |Z| des Parallelkreises am größten ist, Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load), gefunden durch Eingrenzen des Maximums bis auf benachbarte Gleitkommazahlen.</translation>
    </message>
    <message>
        <source>Impedance Maximum</source>
        <translation>Größter Scheinwiderstand</translation>
    </message>
    <message>
        <source>The largest |Z| of the parallel tank, at the frequency of the maximum, with Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load).</source>
        <translation>Das größte |Z| des Parallelkreises, bei der Frequenz des Maximums, mit Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load).</translation>
    </message>
    <message>
        <source>Lower Half-Power Frequency of the Tank</source>
        <translation>Untere Grenzfrequenz des Parallelkreises</translation>
    </message>
    <message>
        <source>Below the maximum, where |Z| of the parallel tank is the maximum / √2 (−3 dB), found by bracketing on the exact impedance.</source>
        <translation>Unterhalb des Maximums, wo |Z| des Parallelkreises das Maximum / √2 ist (−3 dB), gefunden durch Eingrenzen auf der exakten Impedanz.</translation>
    </message>
    <message>
        <source>Upper Half-Power Frequency of the Tank</source>
        <translation>Obere Grenzfrequenz des Parallelkreises</translation>
    </message>
    <message>
        <source>Above the maximum, where |Z| of the parallel tank is the maximum / √2 (−3 dB), found by bracketing on the exact impedance.</source>
        <translation>Oberhalb des Maximums, wo |Z| des Parallelkreises das Maximum / √2 ist (−3 dB), gefunden durch Eingrenzen auf der exakten Impedanz.</translation>
    </message>
    <message>
        <source>Bandwidth of the Tank</source>
        <translation>Bandbreite des Parallelkreises</translation>
    </message>
    <message>
        <source>f₊ − f₋: the width of the band between the tank&apos;s half-power frequencies.</source>
        <translation>f₊ − f₋: die Breite des Frequenzbereichs zwischen den Grenzfrequenzen des Parallelkreises.</translation>
    </message>
    <message>
        <source>Loaded Q</source>
        <translation>Betriebsgüte</translation>
    </message>
    <message>
        <source>Q = f_peak / BW: the frequency of the impedance maximum over the tank&apos;s bandwidth, with its losses and its load.</source>
        <translation>Q = f_peak / BW: die Frequenz des größten Scheinwiderstands geteilt durch die Bandbreite des Parallelkreises, mit seinen Verlusten und seiner Last.</translation>
    </message>
    <message>
        <source>The parallel tank has no resistance in series outside it: choose the series circuit to use it.</source>
        <translation>Der Parallelkreis hat keinen äußeren Reihenwiderstand: Wählen Sie den Reihenschwingkreis, um ihn zu verwenden.</translation>
    </message>
    <message>
        <source>Only the parallel tank has a load across it: choose the parallel tank to use it.</source>
        <translation>Nur am Parallelkreis liegt eine Last: Wählen Sie den Parallelkreis, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>Inductance Found</source>
        <translation>Gefundene Induktivität</translation>
    </message>
    <message>
        <source>L = Z₀ / (6.28318 F), with Z₀ wanted, or Z₀ = Q R and Q = F / BW from the wanted bandwidth; for the parallel tank, solved on its exact impedance with its load.</source>
        <translation>L = Z₀ / (6,28318 F) mit dem gewünschten Z₀, oder Z₀ = Q R und Q = F / BW aus der gewünschten Bandbreite; für den Parallelkreis auf seiner exakten Impedanz mit seiner Last gelöst.</translation>
    </message>
    <message>
        <source>Capacitance Found</source>
        <translation>Gefundene Kapazität</translation>
    </message>
    <message>
        <source>C = 1 / (6.28318 F Z₀), with Z₀ wanted, or Z₀ = Q R and Q = F / BW from the wanted bandwidth; for the parallel tank, solved on its exact impedance with its load.</source>
        <translation>C = 1 / (6,28318 F Z₀) mit dem gewünschten Z₀, oder Z₀ = Q R und Q = F / BW aus der gewünschten Bandbreite; für den Parallelkreis auf seiner exakten Impedanz mit seiner Last gelöst.</translation>
    </message>
    <message>
        <source>Used only to solve from F and Z₀: choose that under Solve to use it.</source>
        <translation>Nur beim Lösen aus F und Z₀ verwendet: Wählen Sie das unter Lösen, um es zu verwenden.</translation>
    </message>
    <message>
        <source>Used only to solve from F, R and a bandwidth: choose that under Solve to use it.</source>
        <translation>Nur beim Lösen aus F, R und einer Bandbreite verwendet: Wählen Sie das unter Lösen, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>The parts are the calculator&apos;s own: choose under Solve what to find them from.</source>
        <translation>Die Bauteile sind die des Rechners: Wählen Sie unter Lösen, woraus sie bestimmt werden.</translation>
    </message>
    <message>
        <source>No parts do it: there is nothing to use.</source>
        <translation>Keine Bauteile erfüllen das: Es gibt nichts zu übernehmen.</translation>
    </message>
    <message>
        <source>Standard Capacitance Pair in Parallel</source>
        <translation>Genormtes Kapazitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Capacitance Pair in Parallel</source>
        <translation>Resonanzfrequenz mit dem Kapazitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the standard capacitance pair in parallel and the inductance of the calculation.</source>
        <translation>1 / (6,28318 √(L C)) mit dem genormten Kapazitäts-Parallelpaar und der Induktivität der Berechnung.</translation>
    </message>
    <message>
        <source>Frequency Error with the Capacitance Pair in Parallel</source>
        <translation>Frequenzabweichung mit dem Kapazitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance pair in parallel lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit dem genormten Kapazitäts-Parallelpaar von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>Standard Capacitance Pair in Series</source>
        <translation>Genormtes Kapazitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Capacitance Pair in Series</source>
        <translation>Resonanzfrequenz mit dem Kapazitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the standard capacitance pair in series and the inductance of the calculation.</source>
        <translation>1 / (6,28318 √(L C)) mit dem genormten Kapazitäts-Reihenpaar und der Induktivität der Berechnung.</translation>
    </message>
    <message>
        <source>Frequency Error with the Capacitance Pair in Series</source>
        <translation>Frequenzabweichung mit dem Kapazitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance pair in series lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit dem genormten Kapazitäts-Reihenpaar von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>Standard Inductance Pair in Parallel</source>
        <translation>Genormtes Induktivitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Inductance Pair in Parallel</source>
        <translation>Resonanzfrequenz mit dem Induktivitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the standard inductance pair in parallel and the capacitance of the calculation.</source>
        <translation>1 / (6,28318 √(L C)) mit dem genormten Induktivitäts-Parallelpaar und der Kapazität der Berechnung.</translation>
    </message>
    <message>
        <source>Frequency Error with the Inductance Pair in Parallel</source>
        <translation>Frequenzabweichung mit dem Induktivitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard inductance pair in parallel lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit dem genormten Induktivitäts-Parallelpaar von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>Standard Inductance Pair in Series</source>
        <translation>Genormtes Induktivitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Resonant Frequency with the Inductance Pair in Series</source>
        <translation>Resonanzfrequenz mit dem Induktivitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>1 / (6.28318 √(L C)) with the standard inductance pair in series and the capacitance of the calculation.</source>
        <translation>1 / (6,28318 √(L C)) mit dem genormten Induktivitäts-Reihenpaar und der Kapazität der Berechnung.</translation>
    </message>
    <message>
        <source>Frequency Error with the Inductance Pair in Series</source>
        <translation>Frequenzabweichung mit dem Induktivitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>(f₀ − F) / F × 100 %: how far the resonance with the standard inductance pair in series lies from the entered frequency.</source>
        <translation>(f₀ − F) / F × 100 %: wie weit die Resonanz mit dem genormten Induktivitäts-Reihenpaar von der eingegebenen Frequenz abweicht.</translation>
    </message>
    <message>
        <source>C₁ + C₂: the two values of the chosen series that, connected in parallel, come nearest the capacitance to be hit; every pair within three decades of it is tried. Enter or a double click puts it into the calculator.</source>
        <translation>C₁ + C₂: die zwei Werte der gewählten Normreihe, die parallel geschaltet der zu treffenden Kapazität am nächsten kommen; jedes Paar innerhalb von drei Dekaden wird geprüft. Eingabe oder ein Doppelklick übernimmt es in den Rechner.</translation>
    </message>
    <message>
        <source>C₁ C₂ / (C₁ + C₂): the two values of the chosen series that, connected in series, come nearest the capacitance to be hit; every pair within three decades of it is tried. Enter or a double click puts it into the calculator.</source>
        <translation>C₁ C₂ / (C₁ + C₂): die zwei Werte der gewählten Normreihe, die in Reihe geschaltet der zu treffenden Kapazität am nächsten kommen; jedes Paar innerhalb von drei Dekaden wird geprüft. Eingabe oder ein Doppelklick übernimmt es in den Rechner.</translation>
    </message>
    <message>
        <source>L₁ L₂ / (L₁ + L₂): the two values of the chosen series that, connected in parallel, come nearest the inductance to be hit; every pair within three decades of it is tried. Enter or a double click puts it into the calculator.</source>
        <translation>L₁ L₂ / (L₁ + L₂): die zwei Werte der gewählten Normreihe, die parallel geschaltet der zu treffenden Induktivität am nächsten kommen; jedes Paar innerhalb von drei Dekaden wird geprüft. Eingabe oder ein Doppelklick übernimmt es in den Rechner.</translation>
    </message>
    <message>
        <source>L₁ + L₂: the two values of the chosen series that, connected in series, come nearest the inductance to be hit; every pair within three decades of it is tried. Enter or a double click puts it into the calculator.</source>
        <translation>L₁ + L₂: die zwei Werte der gewählten Normreihe, die in Reihe geschaltet der zu treffenden Induktivität am nächsten kommen; jedes Paar innerhalb von drei Dekaden wird geprüft. Eingabe oder ein Doppelklick übernimmt es in den Rechner.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>φ (°)</source>
        <translation>φ (°)</translation>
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
        <translation>&amp;Reihenwiderstand</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Reihenwiderstand</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Einheit des Reihenwiderstands</translation>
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
        <source>Inductance tolerance</source>
        <translation>Toleranz der Induktivität</translation>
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
        <translation>Resonanzfrequenz mit der nächstkleineren Normkapazität</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance below unit</source>
        <translation>Einheit der Resonanzfrequenz mit der nächstkleineren Normkapazität</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance above</source>
        <translation>Resonanzfrequenz mit der nächstgrößeren Normkapazität</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance above unit</source>
        <translation>Einheit der Resonanzfrequenz mit der nächstgrößeren Normkapazität</translation>
    </message>
    <message>
        <source>Frequency error with the capacitance below</source>
        <translation>Frequenzabweichung mit der nächstkleineren Normkapazität</translation>
    </message>
    <message>
        <source>Frequency error with the capacitance above</source>
        <translation>Frequenzabweichung mit der nächstgrößeren Normkapazität</translation>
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
        <translation>Resonanzfrequenz mit der nächstkleineren Norminduktivität</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance below unit</source>
        <translation>Einheit der Resonanzfrequenz mit der nächstkleineren Norminduktivität</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance above</source>
        <translation>Resonanzfrequenz mit der nächstgrößeren Norminduktivität</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance above unit</source>
        <translation>Einheit der Resonanzfrequenz mit der nächstgrößeren Norminduktivität</translation>
    </message>
    <message>
        <source>Frequency error with the inductance below</source>
        <translation>Frequenzabweichung mit der nächstkleineren Norminduktivität</translation>
    </message>
    <message>
        <source>Frequency error with the inductance above</source>
        <translation>Frequenzabweichung mit der nächstgrößeren Norminduktivität</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Z₀</source>
        <translation>Z₀</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Lower −3 dB</source>
        <translation>−3 dB unten</translation>
    </message>
    <message>
        <source>Upper −3 dB</source>
        <translation>−3 dB oben</translation>
    </message>
    <message>
        <source>Dynamic R</source>
        <translation>Resonanz-R</translation>
    </message>
    <message>
        <source>Out of date: a tolerance typed is refused, and the last one accepted is used.</source>
        <translation>Veraltet: Die eingegebene Toleranz ist ungültig; die zuletzt gültige wird verwendet.</translation>
    </message>
    <message>
        <source>&amp;Capacitance</source>
        <translation>&amp;Kapazität</translation>
    </message>
    <message>
        <source>Lowest f₀</source>
        <translation>Niedrigste f₀</translation>
    </message>
    <message>
        <source>Highest f₀</source>
        <translation>Höchste f₀</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Darunter</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Darüber</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>f₀ with C</source>
        <translation>f₀ mit C</translation>
    </message>
    <message>
        <source>f₀ error</source>
        <translation>f₀-Abweichung</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation>Scheinwiderstand</translation>
    </message>
    <message>
        <source>Cursor impedance</source>
        <translation>Scheinwiderstand am Cursor</translation>
    </message>
    <message>
        <source>Cursor impedance unit</source>
        <translation>Einheit des Scheinwiderstands am Cursor</translation>
    </message>
    <message>
        <source>f₀ with L</source>
        <translation>f₀ mit L</translation>
    </message>
    <message>
        <source>Ondel computes a resonant circuit: an inductor with its series resistance, and a capacitor.
Type the resistance, inductance, capacitance and frequency, each with its unit, and press Calculate: the calculator shows the resonant frequency, the inductive and capacitive reactance at the entered frequency, the inductance and the capacitance that would resonate there, and the inductor&apos;s Q. The lamp says whether the results are those of the inputs as they stand. Chart and Design open the other two windows.</source>
        <translation>Ondel berechnet einen Schwingkreis: eine Spule mit ihrem Reihenwiderstand und einen Kondensator.
Geben Sie Reihenwiderstand, Induktivität, Kapazität und Frequenz ein, jeweils mit ihrer Einheit, und drücken Sie „Berechnen“: Der Rechner zeigt die Resonanzfrequenz, den induktiven und den kapazitiven Blindwiderstand bei der eingegebenen Frequenz, die Induktivität und die Kapazität, die bei ihr in Resonanz wären, und die Spulengüte. Die Lampe zeigt, ob die Ergebnisse zu den Eingaben passen, wie sie jetzt stehen. „Diagramm“ und „Auslegung“ öffnen die beiden anderen Fenster.</translation>
    </message>
    <message>
        <source>Ondel computes a resonant circuit: an inductor with its series resistance, and a capacitor.
This window shows, for the last calculation, the series circuit&apos;s characteristic impedance, Q, bandwidth and half-power frequencies, the dynamic resistance in parallel, how far the parts&apos; tolerances move the resonance, and the standard parts of the chosen series nearest the computed ones, with the resonant frequency each gives and its error.</source>
        <translation>Ondel berechnet einen Schwingkreis: eine Spule mit ihrem Reihenwiderstand und einen Kondensator.
Dieses Fenster zeigt zur letzten Berechnung den Kennwiderstand, die Güte, die Bandbreite und die Grenzfrequenzen des Reihenkreises, den Resonanzwiderstand im Parallelkreis, wie weit die Toleranzen der Bauteile die Resonanz verschieben, und die Bauteile der gewählten Normreihe, die den berechneten am nächsten liegen, mit der Resonanzfrequenz, die jedes ergibt, und ihrer Abweichung.</translation>
    </message>
    <message>
        <source>Losses and load</source>
        <translation>Verluste und Last</translation>
    </message>
    <message>
        <source>Parallel tank</source>
        <translation>Parallelkreis</translation>
    </message>
    <message>
        <source>&amp;ESR</source>
        <translation>&amp;ESR</translation>
    </message>
    <message>
        <source>Capacitor series resistance</source>
        <translation>Reihenwiderstand des Kondensators</translation>
    </message>
    <message>
        <source>Out of date: a resistance typed is refused, and the last one accepted is used.</source>
        <translation>Veraltet: Der eingegebene Widerstand ist ungültig; der zuletzt gültige wird verwendet.</translation>
    </message>
    <message>
        <source>Capacitor series resistance unit</source>
        <translation>Einheit des Reihenwiderstands des Kondensators</translation>
    </message>
    <message>
        <source>E&amp;xternal R</source>
        <translation>E&amp;xterner R</translation>
    </message>
    <message>
        <source>External series resistance</source>
        <translation>Äußerer Reihenwiderstand</translation>
    </message>
    <message>
        <source>External series resistance unit</source>
        <translation>Einheit des äußeren Reihenwiderstands</translation>
    </message>
    <message>
        <source>Lo&amp;ad</source>
        <translation>Las&amp;t</translation>
    </message>
    <message>
        <source>Load resistance</source>
        <translation>Lastwiderstand</translation>
    </message>
    <message>
        <source>Load resistance unit</source>
        <translation>Einheit des Lastwiderstands</translation>
    </message>
    <message>
        <source>Zero phase</source>
        <translation>Phase null</translation>
    </message>
    <message>
        <source>Zero-phase frequency</source>
        <translation>Frequenz bei Phase null</translation>
    </message>
    <message>
        <source>Zero-phase frequency unit</source>
        <translation>Einheit der Frequenz bei Phase null</translation>
    </message>
    <message>
        <source>|Z| there</source>
        <translation>|Z| dort</translation>
    </message>
    <message>
        <source>Impedance at zero phase</source>
        <translation>Scheinwiderstand bei Phase null</translation>
    </message>
    <message>
        <source>Impedance at zero phase unit</source>
        <translation>Einheit des Scheinwiderstands bei Phase null</translation>
    </message>
    <message>
        <source>Peak f</source>
        <translation>f am Maximum</translation>
    </message>
    <message>
        <source>Frequency of the impedance maximum</source>
        <translation>Frequenz des größten Scheinwiderstands</translation>
    </message>
    <message>
        <source>Frequency of the impedance maximum unit</source>
        <translation>Einheit der Frequenz des größten Scheinwiderstands</translation>
    </message>
    <message>
        <source>|Z| peak</source>
        <translation>|Z| maximal</translation>
    </message>
    <message>
        <source>Impedance maximum</source>
        <translation>Größter Scheinwiderstand</translation>
    </message>
    <message>
        <source>Impedance maximum unit</source>
        <translation>Einheit des größten Scheinwiderstands</translation>
    </message>
    <message>
        <source>Lower half-power frequency of the tank</source>
        <translation>Untere Grenzfrequenz des Parallelkreises</translation>
    </message>
    <message>
        <source>Lower half-power frequency of the tank unit</source>
        <translation>Einheit der unteren Grenzfrequenz des Parallelkreises</translation>
    </message>
    <message>
        <source>Upper half-power frequency of the tank</source>
        <translation>Obere Grenzfrequenz des Parallelkreises</translation>
    </message>
    <message>
        <source>Upper half-power frequency of the tank unit</source>
        <translation>Einheit der oberen Grenzfrequenz des Parallelkreises</translation>
    </message>
    <message>
        <source>Bandwidth of the tank</source>
        <translation>Bandbreite des Parallelkreises</translation>
    </message>
    <message>
        <source>Bandwidth of the tank unit</source>
        <translation>Einheit der Bandbreite des Parallelkreises</translation>
    </message>
    <message>
        <source>Loaded Q</source>
        <translation>Betriebsgüte</translation>
    </message>
    <message>
        <source>Ci&amp;rcuit</source>
        <translation>Scha&amp;ltung</translation>
    </message>
    <message>
        <source>Solve for the parts</source>
        <translation>Bauteile bestimmen</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Lö&amp;sen</translation>
    </message>
    <message>
        <source>The calculator</source>
        <translation>Der Rechner</translation>
    </message>
    <message>
        <source>F and Z₀</source>
        <translation>F und Z₀</translation>
    </message>
    <message>
        <source>F, R and bandwidth</source>
        <translation>F, R und Bandbreite</translation>
    </message>
    <message>
        <source>&amp;Z₀</source>
        <translation>&amp;Z₀</translation>
    </message>
    <message>
        <source>Wanted characteristic impedance</source>
        <translation>Gewünschter Kennwiderstand</translation>
    </message>
    <message>
        <source>Out of date: a value typed is refused, and the last one accepted is used.</source>
        <translation>Veraltet: Der eingegebene Wert ist ungültig; der zuletzt gültige wird verwendet.</translation>
    </message>
    <message>
        <source>Wanted characteristic impedance unit</source>
        <translation>Einheit des gewünschten Kennwiderstands</translation>
    </message>
    <message>
        <source>&amp;BW</source>
        <translation>&amp;BW</translation>
    </message>
    <message>
        <source>Wanted bandwidth</source>
        <translation>Gewünschte Bandbreite</translation>
    </message>
    <message>
        <source>Wanted bandwidth unit</source>
        <translation>Einheit der gewünschten Bandbreite</translation>
    </message>
    <message>
        <source>L found</source>
        <translation>L gefunden</translation>
    </message>
    <message>
        <source>Inductance found</source>
        <translation>Gefundene Induktivität</translation>
    </message>
    <message>
        <source>Inductance found unit</source>
        <translation>Einheit der gefundenen Induktivität</translation>
    </message>
    <message>
        <source>C found</source>
        <translation>C gefunden</translation>
    </message>
    <message>
        <source>Capacitance found</source>
        <translation>Gefundene Kapazität</translation>
    </message>
    <message>
        <source>Capacitance found unit</source>
        <translation>Einheit der gefundenen Kapazität</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>Pairs in parallel</source>
        <translation>Paare parallel</translation>
    </message>
    <message>
        <source>Pairs in series</source>
        <translation>Paare in Reihe</translation>
    </message>
    <message>
        <source>C pair</source>
        <translation>C-Paar</translation>
    </message>
    <message>
        <source>Standard capacitance pair in parallel</source>
        <translation>Genormtes Kapazitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Standard capacitance pair in parallel unit</source>
        <translation>Einheit des genormten Kapazitäts-Parallelpaars</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance pair in parallel</source>
        <translation>Resonanzfrequenz mit dem Kapazitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance pair in parallel unit</source>
        <translation>Einheit der Resonanzfrequenz mit dem Kapazitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Frequency error with the capacitance pair in parallel</source>
        <translation>Frequenzabweichung mit dem Kapazitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Standard capacitance pair in series</source>
        <translation>Genormtes Kapazitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Standard capacitance pair in series unit</source>
        <translation>Einheit des genormten Kapazitäts-Reihenpaars</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance pair in series</source>
        <translation>Resonanzfrequenz mit dem Kapazitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Resonant frequency with the capacitance pair in series unit</source>
        <translation>Einheit der Resonanzfrequenz mit dem Kapazitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Frequency error with the capacitance pair in series</source>
        <translation>Frequenzabweichung mit dem Kapazitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>L pair</source>
        <translation>L-Paar</translation>
    </message>
    <message>
        <source>Standard inductance pair in parallel</source>
        <translation>Genormtes Induktivitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Standard inductance pair in parallel unit</source>
        <translation>Einheit des genormten Induktivitäts-Parallelpaars</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance pair in parallel</source>
        <translation>Resonanzfrequenz mit dem Induktivitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance pair in parallel unit</source>
        <translation>Einheit der Resonanzfrequenz mit dem Induktivitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Frequency error with the inductance pair in parallel</source>
        <translation>Frequenzabweichung mit dem Induktivitäts-Parallelpaar</translation>
    </message>
    <message>
        <source>Standard inductance pair in series</source>
        <translation>Genormtes Induktivitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Standard inductance pair in series unit</source>
        <translation>Einheit des genormten Induktivitäts-Reihenpaars</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance pair in series</source>
        <translation>Resonanzfrequenz mit dem Induktivitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Resonant frequency with the inductance pair in series unit</source>
        <translation>Einheit der Resonanzfrequenz mit dem Induktivitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Frequency error with the inductance pair in series</source>
        <translation>Frequenzabweichung mit dem Induktivitäts-Reihenpaar</translation>
    </message>
    <message>
        <source>Ondel computes a resonant circuit: an inductor with its series resistance, and a capacitor.
This window plots the inductive and capacitive reactance over 1000 points across the decade holding the resonant frequency and the decade below it, for the last calculation; the traces cross at resonance. Lines mark the resonant frequency f₀ and the entered frequency F, and the cursor reads out the frequency and the reactances at its point.
The impedance and phase traces and the bands are shown on request; the phase is read against its own axis in degrees on the right.</source>
        <translation>Ondel berechnet einen Schwingkreis: eine Spule mit ihrem Reihenwiderstand und einen Kondensator.
Dieses Fenster zeigt den induktiven und den kapazitiven Blindwiderstand der letzten Berechnung an 1000 Punkten über die Dekade, in der die Resonanzfrequenz liegt, und die Dekade darunter; die Kurven schneiden sich bei Resonanz. Linien markieren die Resonanzfrequenz f₀ und die eingegebene Frequenz F, und der Cursor zeigt die Frequenz und die Blindwiderstände an seinem Punkt.
Die Kurven des Scheinwiderstands und der Phase und die Bereiche erscheinen auf Wunsch; die Phase wird an ihrer eigenen Achse in Grad rechts abgelesen.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Cursor phase angle</source>
        <translation>Phasenwinkel am Cursor</translation>
    </message>
    <message>
        <source>Cursor phase angle unit</source>
        <translation>Einheit des Phasenwinkels am Cursor</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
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
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between quantities written with their values, as in L = 1 mH, C = 1 µF</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>yotta</source>
        <translation>Yotta</translation>
    </message>
    <message>
        <source>zetta</source>
        <translation>Zetta</translation>
    </message>
    <message>
        <source>exa</source>
        <translation>Exa</translation>
    </message>
    <message>
        <source>peta</source>
        <translation>Peta</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>Tera</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>Giga</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>Kilo</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>Milli</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>Nano</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>Piko</translation>
    </message>
    <message>
        <source>femto</source>
        <translation>Femto</translation>
    </message>
    <message>
        <source>atto</source>
        <translation>Atto</translation>
    </message>
    <message>
        <source>zepto</source>
        <translation>Zepto</translation>
    </message>
    <message>
        <source>yocto</source>
        <translation>Yokto</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>henry</source>
        <translation>Henry</translation>
    </message>
    <message>
        <source>farad</source>
        <translation>Farad</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>hertz</source>
        <comment>after a prefix, as in kilohertz</comment>
        <translation>hertz</translation>
    </message>
    <message>
        <source>ohm</source>
        <comment>after a prefix, as in kilohertz</comment>
        <translation>ohm</translation>
    </message>
    <message>
        <source>henry</source>
        <comment>after a prefix, as in kilohertz</comment>
        <translation>henry</translation>
    </message>
    <message>
        <source>farad</source>
        <comment>after a prefix, as in kilohertz</comment>
        <translation>farad</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>times ten to the %1</source>
        <translation>mal zehn hoch %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>1 other result changed</source>
        <translation>1 weiteres Ergebnis geändert</translation>
    </message>
    <message>
        <source>%1 other results changed</source>
        <translation>%1 weitere Ergebnisse geändert</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 übernommen</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
</context>
</TS>
