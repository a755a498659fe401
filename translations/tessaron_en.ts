<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>tessaron::Ansicht</name>
    <message>
        <source>Tropen</source>
        <translation>Tropics</translation>
    </message>
    <message>
        <source>Wüste</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>Savanne</source>
        <translation>Savannah</translation>
    </message>
    <message>
        <source>Grasland</source>
        <translation>Grassland</translation>
    </message>
    <message>
        <source>Taiga</source>
        <translation>Taiga</translation>
    </message>
    <message>
        <source>Tundra</source>
        <translation>Tundra</translation>
    </message>
    <message>
        <source>Eis</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Gebirge</source>
        <translation>Mountains</translation>
    </message>
    <message>
        <source>Hügel</source>
        <translation>Hills</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>%1, bewaldet</source>
        <extracomment>%1: a climate zone, as &quot;Taiga&quot;</extracomment>
        <translation>%1, wooded</translation>
    </message>
    <message>
        <source>Spalten %1 bis %2, Zeilen %3 bis %4. Mitte: Feld %5 | %6, %7</source>
        <extracomment>%5 | %6: the middle cell&apos;s column and row; %7: its terrain</extracomment>
        <translation>Columns %1 to %2, rows %3 to %4. Centre: cell %5 | %6, %7</translation>
    </message>
    <message>
        <source> (Spieler %1)</source>
        <translation> (Player %1)</translation>
    </message>
</context>
<context>
    <name>tessaron::AufDownWahl</name>
    <message>
        <source>Pfeil nach oben</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>Pfeil nach unten</source>
        <translation>Down arrow</translation>
    </message>
</context>
<context>
    <name>tessaron::Diplomatie</name>
    <message>
        <source>momentaner diplomatischer Status: </source>
        <translation>current diplomatic status: </translation>
    </message>
    <message>
        <source>Krieg</source>
        <translation>War</translation>
    </message>
    <message>
        <source>Waffenstillstandsabkommen, noch%1 Züge</source>
        <extracomment>%1: the turns left, with a blank before it unless negative</extracomment>
        <translation>Ceasefire agreement, turns left:%1</translation>
    </message>
    <message>
        <source>Frieden</source>
        <translation>Peace</translation>
    </message>
    <message>
        <source>Einwohner: </source>
        <translation>Population: </translation>
    </message>
    <message>
        <source>militärische Stärke: </source>
        <translation>military strength: </translation>
    </message>
    <message>
        <source>Politische Abkommen</source>
        <translation>Political Agreements</translation>
    </message>
    <message>
        <source>Handelsverträge</source>
        <translation>Trade Agreements</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Land:%1</source>
        <extracomment>%1: the country&apos;s number, with a blank before it</extracomment>
        <translation>Country:%1</translation>
    </message>
    <message>
        <source>Boykott</source>
        <translation>Boycott</translation>
    </message>
    <message>
        <source>Kolonieboykott</source>
        <translation>Colonial Boycott</translation>
    </message>
    <message>
        <source>10% Subvention</source>
        <translation>10% Subsidy</translation>
    </message>
    <message>
        <source>25% Subvention</source>
        <translation>25% Subsidy</translation>
    </message>
    <message>
        <source>50% Subvention</source>
        <translation>50% Subsidy</translation>
    </message>
    <message>
        <source>100% Subvention</source>
        <translation>100% Subsidy</translation>
    </message>
    <message>
        <source>100$</source>
        <translation>$100</translation>
    </message>
    <message>
        <source>250$</source>
        <translation>$250</translation>
    </message>
    <message>
        <source>500$</source>
        <translation>$500</translation>
    </message>
    <message>
        <source>1000$</source>
        <translation>$1000</translation>
    </message>
    <message>
        <source>2000$</source>
        <translation>$2000</translation>
    </message>
    <message>
        <source>5000$</source>
        <translation>$5000</translation>
    </message>
    <message>
        <source>Kriegserklärung</source>
        <translation>Declaration of War</translation>
    </message>
    <message>
        <source>Waffenstillstand</source>
        <translation>Ceasefire</translation>
    </message>
    <message>
        <source>Friedensangebot</source>
        <translation>Peace Offer</translation>
    </message>
    <message>
        <source>Pakt</source>
        <translation>Pact</translation>
    </message>
    <message>
        <source>Allianz</source>
        <translation>Alliance</translation>
    </message>
    <message>
        <source>Beitritt</source>
        <translation>Accession</translation>
    </message>
    <message>
        <source>Botschaft</source>
        <translation>Embassy</translation>
    </message>
    <message>
        <source>Wegerecht</source>
        <translation>Right of Passage</translation>
    </message>
    <message>
        <source>Nichtangriffspakt</source>
        <translation>Non-Aggression Pact</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>up to 5</translation>
    </message>
    <message>
        <source>über 500</source>
        <translation>over 500</translation>
    </message>
</context>
<context>
    <name>tessaron::Forschung</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status: %1%</source>
        <extracomment>%1: the whole percent, with a blank before it unless negative</extracomment>
        <translation>Status: %1%</translation>
    </message>
    <message>
        <source>Erfunden: %1</source>
        <extracomment>%1: the new technologies, each behind its ruler&apos;s name where several play</extracomment>
        <translation>Discovered: %1</translation>
    </message>
</context>
<context>
    <name>tessaron::Kartenstatistik</name>
    <message>
        <source>Landfelder:%1</source>
        <translation>Land cells:%1</translation>
    </message>
    <message>
        <source>Landanteil: %1%</source>
        <translation>Land share: %1%</translation>
    </message>
    <message>
        <source>Wasserfelder:%1</source>
        <translation>Water cells:%1</translation>
    </message>
    <message>
        <source>größtes Land:%1</source>
        <translation>largest country:%1</translation>
    </message>
    <message>
        <source>Größe: %1</source>
        <translation>Size: %1</translation>
    </message>
    <message>
        <source>Durchschnitt: %1</source>
        <translation>Average: %1</translation>
    </message>
</context>
<context>
    <name>tessaron::Spieleraufnahme</name>
    <message>
        <source>Falscher Name</source>
        <translation>Invalid Name</translation>
    </message>
    <message>
        <source>Bitte geben Sie Ihrem Staat einen Namen!</source>
        <translation>Please give your state a name!</translation>
    </message>
    <message>
        <source>Der Name Ihres Landes wurde schon von einem anderen Spieler gewählt!</source>
        <translation>Another player has already chosen your country&apos;s name!</translation>
    </message>
    <message>
        <source>Kein Land</source>
        <translation>No Country</translation>
    </message>
    <message>
        <source>Sie haben kein Land gewählt, das Sie regieren wollen!</source>
        <translation>You have not chosen a country to rule!</translation>
    </message>
    <message>
        <source>Bitte geben Sie auch sich einen Namen!</source>
        <translation>Please give yourself a name too!</translation>
    </message>
    <message>
        <source>Ein anderer Spieler hat bereits Ihren Namen gewählt!</source>
        <translation>Another player has already chosen your name!</translation>
    </message>
    <message>
        <source>Falsche Farbe</source>
        <translation>Invalid Colour</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine andere Farbe für Ihr Land!</source>
        <translation>Please choose another colour for your country!</translation>
    </message>
</context>
<context>
    <name>tessaron::Tabellen</name>
    <message>
        <source>Anarchie</source>
        <translation>Anarchy</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Tyrannei</source>
        <translation>Tyranny</translation>
    </message>
    <message>
        <source>Monarchie</source>
        <translation>Monarchy</translation>
    </message>
    <message>
        <source>Theokratie</source>
        <translation>Theocracy</translation>
    </message>
    <message>
        <source>Republik</source>
        <translation>Republic</translation>
    </message>
    <message>
        <source>Demokratie</source>
        <translation>Democracy</translation>
    </message>
    <message>
        <source>Kommunismus</source>
        <translation>Communism</translation>
    </message>
    <message>
        <source>Handelsrepublik</source>
        <translation>Merchant Republic</translation>
    </message>
    <message>
        <source>Ökotopie</source>
        <translation>Ecotopia</translation>
    </message>
    <message>
        <source>Technokratie</source>
        <translation>Technocracy</translation>
    </message>
    <message>
        <source>Virtuelle Demokratie</source>
        <translation>Virtual Democracy</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Braun</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Hellgrau</source>
        <translation>Light Grey</translation>
    </message>
    <message>
        <source>Dunkelgrau</source>
        <translation>Dark Grey</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light Blue</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light Green</translation>
    </message>
    <message>
        <source>Helltürkis</source>
        <translation>Light Turquoise</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light Red</translation>
    </message>
    <message>
        <source>Hellmagenta</source>
        <translation>Light Magenta</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Miliz</source>
        <translation>Militia</translation>
    </message>
    <message>
        <source>Landsknechte</source>
        <translation>Landsknechts</translation>
    </message>
    <message>
        <source>Karabiner</source>
        <translation>Carabineers</translation>
    </message>
    <message>
        <source>Grenadiere</source>
        <translation>Grenadiers</translation>
    </message>
    <message>
        <source>Schützeninfanterie</source>
        <translation>Rifle Infantry</translation>
    </message>
    <message>
        <source>Rak-Truppen</source>
        <translation>Rocket Troops</translation>
    </message>
    <message>
        <source>Marines</source>
        <translation>Marines</translation>
    </message>
    <message>
        <source>Fallschirmjäger</source>
        <translation>Paratroopers</translation>
    </message>
    <message>
        <source>Spezialinfanterie</source>
        <translation>Special Infantry</translation>
    </message>
    <message>
        <source>Hi-Tech-Infanterie</source>
        <translation>Hi-Tech Infantry</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Attackers</translation>
    </message>
    <message>
        <source>Anti-Terroristen</source>
        <translation>Counter-Terrorists</translation>
    </message>
    <message>
        <source>Kavallerie</source>
        <translation>Cavalry</translation>
    </message>
    <message>
        <source>Karabinerkavallerie</source>
        <translation>Carabineer Cavalry</translation>
    </message>
    <message>
        <source>gepanzertes Fahrzeug</source>
        <translation>armoured vehicle</translation>
    </message>
    <message>
        <source>Rak-Panzer</source>
        <translation>Rocket Tank</translation>
    </message>
    <message>
        <source>Panzer</source>
        <translation>Tanks</translation>
    </message>
    <message>
        <source>Superpanzer</source>
        <translation>Super Tank</translation>
    </message>
    <message>
        <source>schwerer Panzer</source>
        <translation>Heavy Tank</translation>
    </message>
    <message>
        <source>Schwebe-Panzer</source>
        <translation>Hover Tank</translation>
    </message>
    <message>
        <source>Kanonen</source>
        <translation>Cannons</translation>
    </message>
    <message>
        <source>Artillerie</source>
        <translation>Artillery</translation>
    </message>
    <message>
        <source>Eisenbahnartillerie</source>
        <translation>Railway Artillery</translation>
    </message>
    <message>
        <source>Artilleriegeschütz</source>
        <translation>Artillery Gun</translation>
    </message>
    <message>
        <source>Feldartillerie</source>
        <translation>Field Artillery</translation>
    </message>
    <message>
        <source>Avenger-Artillerie</source>
        <translation>Avenger Artillery</translation>
    </message>
    <message>
        <source>Zeppelin</source>
        <translation>Zeppelin</translation>
    </message>
    <message>
        <source>Doppeldecker</source>
        <translation>Biplane</translation>
    </message>
    <message>
        <source>Bomber A</source>
        <translation>Bomber A</translation>
    </message>
    <message>
        <source>Bomber B</source>
        <translation>Bomber B</translation>
    </message>
    <message>
        <source>Bomber C</source>
        <translation>Bomber C</translation>
    </message>
    <message>
        <source>Orbitalbomber</source>
        <translation>Orbital Bomber</translation>
    </message>
    <message>
        <source>Fregatten</source>
        <translation>Frigates</translation>
    </message>
    <message>
        <source>Panzerkreuzer</source>
        <translation>Armoured Cruiser</translation>
    </message>
    <message>
        <source>Kreuzer</source>
        <translation>Cruiser</translation>
    </message>
    <message>
        <source>Hover-Schiffe</source>
        <translation>Hovercraft</translation>
    </message>
    <message>
        <source>Avenger-Schlachtschiff</source>
        <translation>Avenger Battleship</translation>
    </message>
    <message>
        <source>Küstentransportschiff</source>
        <translation>Coastal Transport</translation>
    </message>
    <message>
        <source>Transportkreuzer</source>
        <translation>Transport Cruiser</translation>
    </message>
    <message>
        <source>Eisenbahn</source>
        <translation>Railway</translation>
    </message>
    <message>
        <source>Transportflugzeug</source>
        <translation>Transport Plane</translation>
    </message>
    <message>
        <source>Orbitaltransporter</source>
        <translation>Orbital Transport</translation>
    </message>
    <message>
        <source>Langstrecken-Raketen</source>
        <translation>Long-Range Missiles</translation>
    </message>
    <message>
        <source>Interkontinental-Raketen</source>
        <translation>Intercontinental Missiles</translation>
    </message>
    <message>
        <source>Orbital-Raketen</source>
        <translation>Orbital Missiles</translation>
    </message>
    <message>
        <source>konventioneller Sprengkopf</source>
        <translation>conventional warhead</translation>
    </message>
    <message>
        <source>Nuklearsprengkopf</source>
        <translation>Nuclear Warhead</translation>
    </message>
    <message>
        <source>Fusionssprengkopf</source>
        <translation>Fusion Warhead</translation>
    </message>
    <message>
        <source>Avenger-Sprengkopf</source>
        <translation>Avenger Warhead</translation>
    </message>
    <message>
        <source>Schießpulver</source>
        <translation>Gunpowder</translation>
    </message>
    <message>
        <source>Landwirt. Revolution</source>
        <translation>Agricult. Revolution</translation>
    </message>
    <message>
        <source>Optik</source>
        <translation>Optics</translation>
    </message>
    <message>
        <source>Druckpresse</source>
        <translation>Printing Press</translation>
    </message>
    <message>
        <source>Medizin</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <source>Volkswirtschaft</source>
        <translation>Economics</translation>
    </message>
    <message>
        <source>Industr. Revolution</source>
        <translation>Industr. Revolution</translation>
    </message>
    <message>
        <source>Physik</source>
        <translation>Physics</translation>
    </message>
    <message>
        <source>Hinterlader</source>
        <translation>Breech-Loader</translation>
    </message>
    <message>
        <source>Stahl</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Chemie</source>
        <translation>Chemistry</translation>
    </message>
    <message>
        <source>Elektrizität</source>
        <translation>Electricity</translation>
    </message>
    <message>
        <source>Öl</source>
        <translation>Oil</translation>
    </message>
    <message>
        <source>Sprengstoff</source>
        <translation>Explosives</translation>
    </message>
    <message>
        <source>Handelsgesellschaft</source>
        <translation>Trading Company</translation>
    </message>
    <message>
        <source>Massenproduktion</source>
        <translation>Mass Production</translation>
    </message>
    <message>
        <source>Elektrifizierung</source>
        <translation>Electrification</translation>
    </message>
    <message>
        <source>Hochseeschiffe</source>
        <translation>Ocean-Going Ships</translation>
    </message>
    <message>
        <source>Pharma</source>
        <translation>Pharmaceuticals</translation>
    </message>
    <message>
        <source>Aerodynamik</source>
        <translation>Aerodynamics</translation>
    </message>
    <message>
        <source>Massenmedien</source>
        <translation>Mass Media</translation>
    </message>
    <message>
        <source>Düsenantrieb</source>
        <translation>Jet Propulsion</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Genetik</source>
        <translation>Genetics</translation>
    </message>
    <message>
        <source>Raketenbau</source>
        <translation>Rocketry</translation>
    </message>
    <message>
        <source>Geheimdienst</source>
        <translation>Secret Service</translation>
    </message>
    <message>
        <source>Roboter</source>
        <translation>Robotics</translation>
    </message>
    <message>
        <source>Quantenphysik</source>
        <translation>Quantum Physics</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Raumfahrt</source>
        <translation>Space Flight</translation>
    </message>
    <message>
        <source>Klonverfahren</source>
        <translation>Cloning</translation>
    </message>
    <message>
        <source>Kernfusion</source>
        <translation>Nuclear Fusion</translation>
    </message>
    <message>
        <source>Supraleiter</source>
        <translation>Superconductors</translation>
    </message>
    <message>
        <source>Genmanipulation</source>
        <translation>Genetic Engineering</translation>
    </message>
    <message>
        <source>Digitale Kodierung</source>
        <translation>Digital Encoding</translation>
    </message>
    <message>
        <source>Neue Kunststoffe</source>
        <translation>New Plastics</translation>
    </message>
    <message>
        <source>KI-Überwachung</source>
        <translation>AI Surveillance</translation>
    </message>
    <message>
        <source>Gedankenkontrolle</source>
        <translation>Mind Control</translation>
    </message>
    <message>
        <source>Intell. Materialien</source>
        <translation>Smart Materials</translation>
    </message>
    <message>
        <source>Ganzheitstheorie</source>
        <translation>Theory of Everything</translation>
    </message>
    <message>
        <source>Nanokonstruktion</source>
        <translation>Nanoconstruction</translation>
    </message>
    <message>
        <source>Null-G-Industrie</source>
        <translation>Zero-G Industry</translation>
    </message>
    <message>
        <source>Neurale Schnittstelle</source>
        <translation>Neural Interface</translation>
    </message>
    <message>
        <source>SETI</source>
        <translation>SETI</translation>
    </message>
    <message>
        <source>Lebensverlängerung</source>
        <translation>Life Extension</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbit</translation>
    </message>
</context>
<context>
    <name>tessaron::Titelzeile</name>
    <message>
        <source>, im Gebiet von </source>
        <translation>, in the lands of </translation>
    </message>
    <message>
        <source>, Herrscher von </source>
        <translation>, Ruler of </translation>
    </message>
    <message>
        <source>, König von </source>
        <translation>, King of </translation>
    </message>
    <message>
        <source>, Oberhaupt von </source>
        <translation>, Head of </translation>
    </message>
    <message>
        <source>, Konsul von </source>
        <translation>, Consul of </translation>
    </message>
    <message>
        <source>, Präsident von </source>
        <translation>, President of </translation>
    </message>
    <message>
        <source>, Führer von </source>
        <translation>, Leader of </translation>
    </message>
    <message>
        <source> im Zug %1</source>
        <translation> in turn %1</translation>
    </message>
</context>
<context>
    <name>tessaron::Weltkarte</name>
    <message>
        <source>Koordinate:%1 |%2</source>
        <translation>Coordinates:%1 |%2</translation>
    </message>
    <message>
        <source>Land:%1</source>
        <translation>Country:%1</translation>
    </message>
    <message>
        <source>Größe:%1</source>
        <translation>Size:%1</translation>
    </message>
    <message>
        <source>Besitzer: Spieler%1</source>
        <translation>Owner: Player%1</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Gewählt</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Schon vergeben an Spieler%1</source>
        <translation>Already taken by Player%1</translation>
    </message>
</context>
<context>
    <name>tessaron::Zugschirm</name>
    <message>
        <source>Karte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Diplomatie</source>
        <translation>Diplomacy</translation>
    </message>
    <message>
        <source>Handel</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Wissenschaft</source>
        <translation>Research</translation>
    </message>
    <message>
        <source>Staat</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Militär</source>
        <translation>Military</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zug beenden</source>
        <translation>End Turn</translation>
    </message>
    <message>
        <source>Ohne Wirkung</source>
        <translation>No effect</translation>
    </message>
    <message>
        <source>Beendet das Spiel sofort, ohne Rückfrage; nichts wird gespeichert</source>
        <translation>Ends the game at once, without asking; nothing is saved</translation>
    </message>
    <message>
        <source>Alt+K</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Alt+Z</source>
        <translation>Alt+E</translation>
    </message>
</context>
<context>
    <name>tessaron::faa</name>
    <message>
        <source>Tessaron - The Game</source>
        <translation>Tessaron - The Game</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Alpha-Status</source>
        <translation>Alpha Status</translation>
    </message>
    <message>
        <source>Das ultimative rundenbasierte Strategiespiel der Neuzeit. Diplomatie, Handel, Taktik, Aufbau...</source>
        <translation>The ultimate turn-based strategy game of modern times. Diplomacy, trade, tactics, building...</translation>
    </message>
    <message>
        <source>Drücken Sie eine beliebige Taste, um das Spiel zu beginnen.</source>
        <translation>Press any key to start the game.</translation>
    </message>
</context>
<context>
    <name>tessaron::fab</name>
    <message>
        <source>Tessaron - Spielerzahl</source>
        <translation>Tessaron - Number of Players</translation>
    </message>
    <message>
        <source>Spieleranzahl</source>
        <translation>Number of Players</translation>
    </message>
    <message>
        <source>Ein Spieler</source>
        <translation>One Player</translation>
    </message>
    <message>
        <source>Zwei Spieler</source>
        <translation>Two Players</translation>
    </message>
    <message>
        <source>Drei Spieler</source>
        <translation>Three Players</translation>
    </message>
    <message>
        <source>Vier Spieler</source>
        <translation>Four Players</translation>
    </message>
    <message>
        <source>Weiter zur Landauswahl...</source>
        <translation>On to Choosing Countries...</translation>
    </message>
</context>
<context>
    <name>tessaron::fac</name>
    <message>
        <source>Tessaron - Spielvorbereitung</source>
        <translation>Tessaron - Game Setup</translation>
    </message>
    <message>
        <source>Landwahl...</source>
        <translation>Choose Country...</translation>
    </message>
    <message>
        <source>nächster...</source>
        <translation>next...</translation>
    </message>
    <message>
        <source>Name des Regenten:</source>
        <translation>Name of Ruler:</translation>
    </message>
    <message>
        <source>Name des Staates:</source>
        <translation>Name of State:</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Smith</translation>
    </message>
    <message>
        <source>Geben Sie hier Ihren Namen ein.</source>
        <translation>Enter your name here.</translation>
    </message>
    <message>
        <source>Musterland</source>
        <translation>Sampleland</translation>
    </message>
    <message>
        <source>Geben Sie hier den Namen Ihres Landes ein.</source>
        <translation>Enter your country&apos;s name here.</translation>
    </message>
    <message>
        <source>Regierungsform:</source>
        <translation>Government:</translation>
    </message>
    <message>
        <source>Regierungsform</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Tessaron - Spielvorbereitung Spieler %1</source>
        <translation>Tessaron - Game Setup Player %1</translation>
    </message>
    <message>
        <source>weiter...</source>
        <translation>continue...</translation>
    </message>
    <message>
        <source>vergeben</source>
        <translation>taken</translation>
    </message>
    <message>
        <source>Farbe schon vergeben: wählen Sie eine andere Farbe</source>
        <translation>Colour already taken: choose another colour</translation>
    </message>
</context>
<context>
    <name>tessaron::fad</name>
    <message>
        <source>Tessaron - Karte</source>
        <translation>Tessaron - Map</translation>
    </message>
    <message>
        <source>Neue Karte!</source>
        <translation>New Map!</translation>
    </message>
    <message>
        <source>Ohne Funktion.</source>
        <translation>No function.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Weltkarte</source>
        <translation>World Map</translation>
    </message>
</context>
<context>
    <name>tessaron::fae</name>
    <message>
        <source>Infanterie</source>
        <translation>Infantry</translation>
    </message>
    <message>
        <source>Miliz</source>
        <translation>Militia</translation>
    </message>
    <message>
        <source>Landsknechte</source>
        <translation>Landsknechts</translation>
    </message>
    <message>
        <source>Karabiner</source>
        <translation>Carabineers</translation>
    </message>
    <message>
        <source>Grenadiere</source>
        <translation>Grenadiers</translation>
    </message>
    <message>
        <source>Schützeninfanterie</source>
        <translation>Rifle Infantry</translation>
    </message>
    <message>
        <source>Rak-Einheiten</source>
        <translation>Rocket Units</translation>
    </message>
    <message>
        <source>Marines</source>
        <translation>Marines</translation>
    </message>
    <message>
        <source>Fallschirmjäger</source>
        <translation>Paratroopers</translation>
    </message>
    <message>
        <source>Spezialinfanterie</source>
        <translation>Special Infantry</translation>
    </message>
    <message>
        <source>Hi-Tech-Infanterie</source>
        <translation>Hi-Tech Infantry</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Attackers</translation>
    </message>
    <message>
        <source>Anti-Terroristen</source>
        <translation>Counter-Terrorists</translation>
    </message>
    <message>
        <source>Kavallerie und Panzer</source>
        <translation>Cavalry and Tanks</translation>
    </message>
    <message>
        <source>Kavallerie</source>
        <translation>Cavalry</translation>
    </message>
    <message>
        <source>Karabinerkavallerie</source>
        <translation>Carabineer Cavalry</translation>
    </message>
    <message>
        <source>gepanzertes Fahrzeug</source>
        <translation>armoured vehicle</translation>
    </message>
    <message>
        <source>Rak-Panzer</source>
        <translation>Rocket Tanks</translation>
    </message>
    <message>
        <source>Panzer</source>
        <translation>Tanks</translation>
    </message>
    <message>
        <source>Superpanzer</source>
        <translation>Super Tanks</translation>
    </message>
    <message>
        <source>schwere Panzer</source>
        <translation>Heavy Tanks</translation>
    </message>
    <message>
        <source>Schwebe-Panzer</source>
        <translation>Hover Tanks</translation>
    </message>
    <message>
        <source>Artillerie</source>
        <translation>Artillery</translation>
    </message>
    <message>
        <source>Kanonen</source>
        <translation>Cannons</translation>
    </message>
    <message>
        <source>Eisenbahnartillerie</source>
        <translation>Railway Artillery</translation>
    </message>
    <message>
        <source>Artilleriegeschütze</source>
        <translation>Artillery Guns</translation>
    </message>
    <message>
        <source>Feldartillerie</source>
        <translation>Field Artillery</translation>
    </message>
    <message>
        <source>Avenger-Artillerie</source>
        <translation>Avenger Artillery</translation>
    </message>
    <message>
        <source>Luftwaffe</source>
        <translation>Air Force</translation>
    </message>
    <message>
        <source>Zeppeline</source>
        <translation>Zeppelins</translation>
    </message>
    <message>
        <source>Doppeldecker</source>
        <translation>Biplanes</translation>
    </message>
    <message>
        <source>Bomber A</source>
        <translation>Bomber A</translation>
    </message>
    <message>
        <source>Bomber B</source>
        <translation>Bomber B</translation>
    </message>
    <message>
        <source>Bomber C</source>
        <translation>Bomber C</translation>
    </message>
    <message>
        <source>Orbitalbomber</source>
        <translation>Orbital Bombers</translation>
    </message>
    <message>
        <source>Marine</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Fregatten</source>
        <translation>Frigates</translation>
    </message>
    <message>
        <source>Panzerkreuzer</source>
        <translation>Armoured Cruisers</translation>
    </message>
    <message>
        <source>Kreuzer</source>
        <translation>Cruisers</translation>
    </message>
    <message>
        <source>Hover-Schiffe</source>
        <translation>Hovercraft</translation>
    </message>
    <message>
        <source>Avenger-Kreuzer</source>
        <translation>Avenger Cruisers</translation>
    </message>
    <message>
        <source>Transporter</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Küstentransporter</source>
        <translation>Coastal Transports</translation>
    </message>
    <message>
        <source>Transportkreuzer</source>
        <translation>Transport Cruisers</translation>
    </message>
    <message>
        <source>Eisenbahn</source>
        <translation>Railway</translation>
    </message>
    <message>
        <source>Transportflugzeug</source>
        <translation>Transport Planes</translation>
    </message>
    <message>
        <source>Orbitaltransporter</source>
        <translation>Orbital Transports</translation>
    </message>
    <message>
        <source>Raketen</source>
        <translation>Missiles</translation>
    </message>
    <message>
        <source>LS-Raketen</source>
        <translation>LR Missiles</translation>
    </message>
    <message>
        <source>IK-Raketen</source>
        <translation>IC Missiles</translation>
    </message>
    <message>
        <source>Orbitalraketen</source>
        <translation>Orbital Missiles</translation>
    </message>
    <message>
        <source>Sprengköpfe</source>
        <translation>Warheads</translation>
    </message>
    <message>
        <source>Koventionell</source>
        <translation>Conventional</translation>
    </message>
    <message>
        <source>Nuklear</source>
        <translation>Nuclear</translation>
    </message>
    <message>
        <source>Fusion</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Avenger</source>
        <translation>Avenger</translation>
    </message>
    <message>
        <source>Einheiten-Auswahl</source>
        <translation>Unit Selection</translation>
    </message>
    <message>
        <source>Weiter...</source>
        <translation>Continue...</translation>
    </message>
    <message>
        <source>Einheiten-Auswahl Spieler %1</source>
        <translation>Unit Selection Player %1</translation>
    </message>
</context>
<context>
    <name>tessaron::faf</name>
    <message>
        <source>Tessaron - Strategischer Zug - Menü Diplomatie</source>
        <translation>Tessaron - Strategic Turn - Diplomacy Menu</translation>
    </message>
    <message>
        <source>Politische Karte</source>
        <translation>Political Map</translation>
    </message>
    <message>
        <source>Diplomatische Verträge mit</source>
        <translation>Diplomatic treaties with</translation>
    </message>
    <message>
        <source>Reiter</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Gewählt</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Gewählte Option</source>
        <translation>Chosen option</translation>
    </message>
    <message>
        <source>Platzhalter, noch keine Option gewählt</source>
        <translation>Placeholder, no option chosen yet</translation>
    </message>
</context>
<context>
    <name>tessaron::fag</name>
    <message>
        <source>Tessaron - Strategischer Zug - Menü Handel</source>
        <translation>Tessaron - Strategic Turn - Trade Menu</translation>
    </message>
    <message>
        <source>Vorhandene Staaten</source>
        <translation>Existing States</translation>
    </message>
    <message>
        <source>Nur zum Lesen: Leertaste und Eingabe wählen hier nichts</source>
        <translation>For reading only: Space and Enter choose nothing here</translation>
    </message>
</context>
<context>
    <name>tessaron::fah</name>
    <message>
        <source>Doppelklick oder Eingabetaste, um zu erfindendes Element auszuwählen</source>
        <translation>Double-click or Enter to choose what to research</translation>
    </message>
    <message>
        <source>Klick oder Pfeiltasten, um die Voraussetzungen eines Elements zu sehen</source>
        <translation>Click or arrow keys to see what an item requires</translation>
    </message>
    <message>
        <source>Tessaron - Strategischer Zug - Menü Wissenschaft</source>
        <translation>Tessaron - Strategic Turn - Research Menu</translation>
    </message>
    <message>
        <source>Bereits erfunden</source>
        <translation>Already discovered</translation>
    </message>
    <message>
        <source>Kann erfunden werden</source>
        <translation>Can be researched</translation>
    </message>
    <message>
        <source>Noch benötigte WP&apos;s</source>
        <translation>RP still needed</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kann noch nicht erfunden werden</source>
        <translation>Cannot be researched yet</translation>
    </message>
    <message>
        <source>Voraussetzungen</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <source>Ausgewählt</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Im Moment wird erfunden: </source>
        <translation>Now researching: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Forschungsfortschritt</source>
        <translation>Research progress</translation>
    </message>
    <message>
        <source>Doppelklick, um zu erfindendes Element auszuwählen</source>
        <translation>Double-click to choose what to research</translation>
    </message>
</context>
<context>
    <name>tessaron::fzz</name>
    <message>
        <source>Zug wird durchgeführt...</source>
        <translation>Turn in progress...</translation>
    </message>
    <message>
        <source>Beendet den Zug und kehrt zur Karte zurück.</source>
        <translation>Ends the turn and returns to the map.</translation>
    </message>
</context>
<context>
    <name>tessaron::haupt</name>
    <message>
        <source>Tessaron - Strategischer Zug</source>
        <translation>Tessaron - Strategic Turn</translation>
    </message>
    <message>
        <source>Platzhalter ohne Inhalt.</source>
        <translation>Placeholder without content.</translation>
    </message>
    <message>
        <source>Strategische Karte</source>
        <translation>Strategic Map</translation>
    </message>
    <message>
        <source>Übersichtskarte</source>
        <translation>Overview Map</translation>
    </message>
    <message>
        <source>Nächstes Feld</source>
        <translation>Next Cell</translation>
    </message>
    <message>
        <source>Nächste Stadt</source>
        <translation>Next City</translation>
    </message>
    <message>
        <source>Feldoptionen</source>
        <translation>Cell Options</translation>
    </message>
    <message>
        <source>Neue Ansicht: %1</source>
        <translation>New view: %1</translation>
    </message>
    <message>
        <source>Sprungziel: %1</source>
        <translation>Jump target: %1</translation>
    </message>
    <message>
        <source>Zug %1</source>
        <translation>Turn %1</translation>
    </message>
</context>
</TS>
