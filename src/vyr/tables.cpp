/*
 * Holds the fixed Swedish word lists of the Vyr game: traits, skills and their hints, crafts,
 * languages, scripts, races and the gender that goes with certain races. Each function builds a
 * new container on every call and keeps no state, so the calls can come in any order and a caller
 * may change what it gets. Some strings are more than text to read, because the page constructors
 * make box names out of them or compare against them. QString reads these literals as UTF-8, so
 * saving the source in another encoding would garble å, ä and ö.
 */
#include "vyr/tables.h"

namespace vyr {

// The order here is the order of the rows on the identity page, where addTraits() builds the box
// names from the trait's name and shows the hint as the tip of the specialisation box. A name is
// therefore an identifier as well as a caption: changing "Heder" would also change HederText and
// HederSpec. An added trait needs more room in the frame as well.
QList<Trait> traits()
{
    // Long hints are split into adjacent literals, which the compiler joins without adding
    // anything, so the space at the end of a piece belongs to the sentence. Words in angle
    // brackets stand for something the player names. Tur has to remain in the list, because
    // addTraits() fills in its specialisation box by name.
    return {
        {"Lojalitet",
         "Specialiseringar för hög Lojalitet: härskaren, folket, vänner, familjen, <specifik person>, <specifik "
         "organisation>, <specifik religion>... Specialiseringar för låg Lojalitet: egoistisk, opålitlig, ränkfull..."},
        {"Heder", "Specialiseringar för hög Heder: hövisk ridderlighet, hålla sitt ord, heder genom slag, <specifik "
                  "hederskodex>... Specialiseringar för låg Heder: ohederlig, lögnaktig..."},
        {"Amor", "Specialiseringar för hög Amor: kärlek, lusta, förförelse, <specifik person>... Specialiseringar för "
                 "låg Amor: hat, olust..."},
        {"Aggression", "Specialiseringar för hög Aggression: ilska, våldsbenägen, gräla, strid... Specialiseringar för "
                       "låg Aggression: lugn, diplomatisk, feg..."},
        {"Tro", "Specialiseringar för hög Tro: <specifik religion>, <specifik filosofi>... Specialiseringar för låg "
                "Tro: ateism, deism..."},
        {"Generositet", "Specialiseringar för hög Generositet: allmosor, gästfri, hjälp till självhjälp, <specifik "
                        "person>... Specialiseringar för låg Generositet: snål, sparsam, girig..."},
        {"Rykte", "Specialiseringar för Rykte: <specifikt stordåd>, <specifikt illdåd>, <specifikt våldsdåd>, "
                  "<specifikt kännetecken>..."},
        {"Tur", "Enda sättet att \"specialisera\" Tur är att få \"Fått en amulett\" på Händelsetabellen. Ev. magiska "
                "modifikationer (Effekterna \"Tur\" samt \"Otur\") kan även användas"},
    };
}

// Each entry becomes one row on the skills page, in this order. VyrSheet3 calls the function
// twice, once for the boxes and once for the captions and tags, and counts rows in the second
// pass, so both calls have to give the same order. The last string of an entry is the base chance:
// "R" for Rida stands for RÖR / 2, so RÖR 14 gives 7. It has to be one of the keys in derive()'s
// baseChances for the tag to refer to a value that exists.
QList<BaseSkill> baseSkills()
{
    // The second string can differ from the caption, as in "Köravagn", "Speldobbel" and the
    // lower-case "marsch". QString compares case-sensitively, so tidying the spelling would make
    // it another name. The third string follows the row: row n has Text(2n - 1), so Rida on row 17
    // has Text33. Inserting a skill in the middle breaks that pattern or renames what follows.
    // VyrSheet3 also looks for "Undvika" to name that row's tag.
    return {
        {"Berättarkonst", "Berättarkonst", "Text1",
         "Specialiseringar: skaldekonst, <specifik berättelse>, improvisation, sagor...", "PP"},
        {"Dansa", "Dansa", "Text3", "Specialiseringar: <specifik dans>...", "RP"},
        {"Fingerfärdighet", "Fingerfärdighet", "Text5", "Specialiseringar: fickstöld, trollerikonst, lösa knutar...",
         "R"},
        {"Fiske", "Fiske", "Text7", "Specialiseringar: vattendrag, hav, sjöar, nät, håv, rev, ljuster...", "P"},
        {"Förföra", "Förföra", "Text9", "Specialiseringar: ragga, romantik...", "PP"},
        {"Förhöra", "Förhöra", "Text11", "Specialiseringar: brottslingar, krigsfångar, uttröttning, hot, tortyr.", "P"},
        {"Gyckla", "Gyckla", "Text13",
         "Specialiseringar: svärdslukning, eldslukning, jonglera, skämta, pajaserier, nidvisor...", "RP"},
        {"Gömma", "Gömma", "Text15",
         "Specialiseringar: sig själv, föremål, kamouflage, dölja vapen, inomhus, folkmassor, stad, skog...", "RP"},
        {"Hoppa", "Hoppa", "Text17", "Specialiseringar: högt, långt, landning...", "R"},
        {"Kasta", "Kasta", "Text19", "Specialiseringar: <specifika objekt>...", "R"},
        {"Klättra", "Klättra", "Text21", "Specialiseringar: väggar, träd, bergsklättring, is, rep...", "R"},
        {"Köra vagn", "Köravagn", "Text23", "Specialiseringar: stridsvagn, tvåhjulig kärra, fyrhjulig vagn...", "R"},
        {"Ledarskap", "Ledarskap", "Text25", "Specialiseringar: militär, by, klan, stam...", "PP"},
        {"Marsch", "marsch", "Text27", "Specialiseringar: <specifik terrängtyp>, forcerad...", "T"},
        {"Matlagning", "Matlagning", "Text29",
         "Specialiseringar: <specifika maträtter>, husmanskost, värdshusmat, gourmémat, trosskok, "
         "vildmarksmatlagning...",
         "P"},
        {"Ockultism", "Ockultism", "Text31",
         "Specialiseringar: gudar, religioner, ritualmagi, besvärjelser, schamanism, alkemi, magiska föremål, "
         "magiböcker, <specifika religioner>, <specifika sekter>...",
         "B"},
        {"Rida", "Rida", "Text33",
         "Specialiseringar: manövrering, rytterianfall, långritt, <specifik typ av riddjur>, <specifik individ>...",
         "R"},
        {"Sjunga", "Sjunga", "Text35",
         "Specialiseringar: hovsång, religiös sång, dryckesvisor, folksånger, ballader, körsång, vaggvisor, "
         "stridshymner...",
         "PP"},
        {"Skidor", "Skidor", "Text37", "Specialiseringar: utför, längdåkning, snöskor...", "R"},
        {"Skådespel", "Skådespel", "Text39", "Specialiseringar: agera, improvisera, imitera, <specifik roll>...", "PP"},
        {"Smyga", "Smyga", "Text41", "Specialiseringar: inomhus, skog, grottor, springande...", "R"},
        {"Speja", "Speja", "Text43", "Specialiseringar: skog, slätt, hav, skugga, stadsmiljö, natt, eldvakt, brudar...",
         "PS"},
        {"Spel & dobbel", "Speldobbel", "Text45", "Specialiseringar: <specifika spel>, bedöma motståndare, fuska...",
         "P"},
        {"Spåra", "Spåra", "Text47",
         "Specialiseringar: <specifikt djur>, <specifikt område>, skog, stäpp, snö, öken, djungel, träsk, berg, dölja "
         "spår...",
         "PS"},
        {"Supa", "Supa", "Text49", "Specialiseringar: <specifika drycker>, hävning...", "T"},
        {"Söka", "Söka", "Text51",
         "Specialiseringar: visitera, lönndörrar, fällor, dolda ting, hus, ruiner, grottor...", "PS"},
        {"Undervisning", "Undervisning", "Text53", "Specialiseringar: <specifika färdigheter>.", "P"},
        {"Undvika", "Undvika", "Text55", "Specialiseringar: avståndsundvika, ducka, sidosteg, gå bakåt, hoppa...", "R"},
        {"Värdera", "Värdera", "Text57",
         "Specialiseringar: vapen, rustningar, metaller, ädelstenar, konstverk, pälsverk, smycken, slavar, vin, "
         "djur...",
         "B"},
        {"Överlevnad", "Överlevnad", "Text59",
         "Specialiseringar: skog, stäpp, tundra, öken, djungel, träsk, berg, hav, hitta vatten, göra upp eld, "
         "<specifikt område>...",
         "P"},
        {"Övertala", "Övertala", "Text61",
         "Specialiseringar: argumentation, förhandla, retorik, ljuga, köpslå, muta, <specifikt ämne>...", "PP"},
    };
}

// The first of three tables that VyrSheet3 joins for the free skill rows. No name occurs in more
// than one of the three, which is worth keeping when a skill is added, since a repeated name would
// put two entries for the same skill in the joined table.
SkillHintTable commonSkills()
{
    // Ockultism has a name but no hint here, while the base skill of the same name has one in
    // baseSkills(). That is not the same as Skridskor, whose hint says outright that there are no
    // specialisations. Code that reads the table has to cope with an entry without a hint.
    return {
        {"Akrobatik", "Specialiseringar: balansgång, volter, fritt fall..."},
        {"Astrologi", "Specialiseringar: himlakroppar, stjärnbilder, kalender, horoskåp..."},
        {"Bergskunskap", "Specialiseringar: gruvbrytning, <specifikt område>, <specifik malm>..."},
        {"Bibliotekskunskap",
         "Specialiseringar: kända författare, kända översättare, <specifika kulturer>, <specifika bibliotek>..."},
        {"Bokhållning", "Specialiseringar: <specifik bransch>, <specifika område>, bokföring, handel, förvaltning..."},
        {"Boskapsskötsel",
         "Specialiseringar: <specifik boskap>, <specifika område>, stall, mjölkning, utfodring, vallning, fösning..."},
        {"Diplomati", "Specialiseringar: <specifikt land>, medling, <specifik kultur>< förhandling, politik..."},
        {"Djurlära",
         "Specialiseringar: <specifik djurtyp>, däggdjur, fåglar, ödlor, ormar, fiskar, insekter, spindlar..."},
        {"Djurträning", "Specialiseringar: tämja, rida in, dressyr, riddjur, dragdjur, hundar, fåglar..."},
        {"Etikett", "Specialiseringar: <specifika kulturer>, <specifika samhällsklasser>..."},
        {"Filosofi",
         "Specialiseringar: <specifika teorier>, religiös filosofi, magifilosofi, livsfilosofi, härskarfilosofi..."},
        {"Förklädnad", "Specialiseringar: maskera utseende, efterlikna, motsatt kön, <specifik person>..."},
        {"Geografi", "Specialiseringar: <specifikt land>, <specifikt område>..."},
        {"Heraldik",
         "Specialiseringar: <specifik ätt/klan/familj>, <specifikt land>, vapensköldar, fanor, flaggor, symboler..."},
        {"Historia", "Specialiseringar: <specifika länder>, <specifika tidsåldrar>..."},
        {"Jakt", "Specialiseringar: flå djur, stycka djur, hantera fällor, <specifikt djur>..."},
        {"Jordbruk", "Specialiseringar: <specifik gröda>..."},
        {"Krigsföring", "Specialiseringar: strategi, taktik, organisation, partisankrig, lägeruppförande, belägring, "
                        "fältslag, bordning..."},
        {"Krigsmaskiner", "Specialiseringar: ballista, katapult, stormbock, murbräcka..."},
        {"Kulturkännedom", "Specialiseringar: <specifikt land/ras/kultur>..."},
        {"Lagkunskap", "Specialiseringar: <specifika områden>, rättskipning, handelsrätt, brottsrätt, krigsrätt..."},
        {"Låsdyrkning",
         "Specialiseringar: hasplås, kistlås, tillhållarlås, kolvlås,, fällor, improviserad utrustning..."},
        {"Läkekonst", "Specialiseringar: vård, lägga förband, bota sjukdom, kirurgi..."},
        {"Metallurgi",
         "Specialiseringar: <specifika metaller>, <specifika legeringar>, <specifika bearbetningsmetoder>..."},
        {"Musik", "Specialiseringar: <specifikt instrument>, <specifikt musikstycke>, marschmusik, folkmusik, religiös "
                  "musik, ballader, notskrift, komponera, improvisera..."},
        {"Navigation", "Specialiseringar: <specifika farvatten>, <specifika instrument>..."},
        {"Ockultism"},
        {"Räkning", "Specialiseringar: geometri, algebra, summering, formalisering..."},
        {"Simma", "Specialiseringar: snabbt, långt, under vattnet, livräddning..."},
        {"Sjömannaskap",
         "Specialiseringar: segling, rodd, navigering, stridsmanövrering, <specifika farleder>, <specifikt fartyg>..."},
        {"Skridskor", "Specialiseringar: inga."},
        {"Skumraskaffärer",
         "Specialiseringar: <specifik stad>, <specifik bransch>, häleri, kontakter i undre världen..."},
        {"Väderkännedom", "Specialiseringar: sjöväder, bergsväder, oväder, regn..."},
        {"Växtlära", "Specialiseringar: grödor, träd, örter, svamp, rötter, bär..."},
    };
}

// Joined after the common skills. Every hint starts with "Vapen & specialiseringar", because it
// lists the weapons that the skill covers, where the other tables list specialisations alone. The
// names are skills and not single weapons: a Pilum is found under Kastspjut and a Pik under Spjut.
SkillHintTable weaponSkills()
{
    // Sköld is in this list because shields have a skill value too, with a Färdighet column of
    // their own on the combat page. Slagsmål lists ways to strike, such as Spark and Skallning, in
    // place of weapons.
    return {
        {"Armborst", "Vapen & specialiseringar: Lätt armborst, Tungt armborst, Dubbelarmborst, Krell-Spaz..."},
        {"Båge", "Vapen & specialiseringar: Kortbåge, Långbåge, Hornbåge, Noloinbåge, Serinebåge..."},
        {"Dolk", "Vapen & specialiseringar: Dolk, Kniv, Sahlam, Huggkniv..."},
        {"Kastklubba", "Vapen & specialiseringar: Bumerang, Kastklubba..."},
        {"Kastkniv", "Vapen & specialiseringar: Kastkniv..."},
        {"Kastspjut", "Vapen & specialiseringar: Kastspjut, Pilum..."},
        {"Kastyxa", "Vapen & specialiseringar: Kastyxa, Frakka..."},
        {"Kedjevapen", "Vapen & specialiseringar: Stridsslaga, Stridsgissel..."},
        {"Klubba", "Vapen & specialiseringar: Klubba, Påk, Stridklubba, Morgonstjärna, Stridshammare, Krell-Zar, "
                   "Binderakkhammare..."},
        {"Lans", "Vapen & specialiseringar: Tornerlans, Stridslans, Riddarlans..."},
        {"Sköld",
         "Vapen & specialiseringar: Bucklare, Liten rundsköld, Stor rundsköld, Riddarsköld, Välvd sköld, Långsköld..."},
        {"Slagsmål", "Vapen & specialiseringar: Slag, Spark, Bett, Skallning, Knäa, Armbåge, Greppa, Tackla..."},
        {"Slunga", "Vapen & specialiseringar: Bola, Slunga, Stavslunga..."},
        {"Spjut", "Vapen & specialiseringar: Spjut, Jaktspjut, Pik..."},
        {"Stav", "Vapen & specialiseringar: Trästav, Zoriánstav..."},
        {"Stångvapen", "Vapen & specialiseringar: Hillebard, Jarg-bila, Eyrenkklyvare, Ishani..."},
        {"Svärd", "Vapen & specialiseringar: Kortsvärd, Stridssvärd, Niamh, Slagsvärd, Storsvärd, Lelldorin, Carwelan, "
                  "Gûrdersvärd, Tiraksabel, Melorsvärd, Kraggsvärd, Lyfali..."},
        {"Yxa", "Vapen & specialiseringar: Handyxa, Vedyxa, Bredyxa, Zhand-yxa, Dubbelyxa, Stridsyxa, Storyxa, "
                "Stridshacka, Tirakkrok, Krell-Hirkharz, Krell-Kharz..."},
    };
}

// Joined last, after the weapon skills. Andeförnimmelse and Magiförnimmelse are also mentioned in
// the tip of the secondary attribute on the identity page, which suggests AND and MAG as names for
// that box. Renaming either skill here leaves that tip with the old word.
SkillHintTable mysticSkills()
{
    // The entries that start with "Alstra" carry a name and nothing else, so their hint keeps its
    // default value. The others have a hint, even where it says that there are no specialisations,
    // as for Alkemi and Ritual.
    return {
        {"Alkemi", "Specialiseringar: inga."},
        {"Alstra astrotropi"},
        {"Alstra ataxatropi"},
        {"Alstra biotropi"},
        {"Alstra fototropi"},
        {"Alstra geotropi"},
        {"Alstra heliotropi"},
        {"Alstra hydrotropi"},
        {"Alstra ikonotropi"},
        {"Alstra kronotropi"},
        {"Alstra kryotropi"},
        {"Alstra nekrotropi"},
        {"Alstra nomotropi"},
        {"Alstra pneumotropi"},
        {"Alstra psyko"},
        {"Alstra pyrotropi"},
        {"Alstra selenotropi"},
        {"Alstra semotropi"},
        {"Alstra skototropi"},
        {"Alstra termotropi"},
        {"Andeförnimmelse",
         "Specialiseringar: hitta ande, hitta demon, hitta till plats på andeplanet, upptäcka demon..."},
        {"Besvärjelse", "Specialiseringar: inga."},
        {"Ceremoni", "Specialiseringar: leda ceremoni, myter, heliga föremål, heliga platser..."},
        {"Magiförnimmelse", "Specialiseringar: magiskt flöde, magiska varelser, magisk väv, magiska artefakter, "
                            "kongelerade filament, demoner..."},
        {"Ritual", "Specialiseringar: inga."},
        {"Schamanism", "Specialiseringar: trumma, vild dans, berusning..."},
        {"Teoretisk magi", "Specialiseringar: <aspekt>, besvärjelser, alkemi, ritualer, demoner, elementarvarelser, "
                           "kosmiska varelser, kraftlinjer..."},
        {"Transformering",
         "Specialiseringar: en för varje aspekt man transformerar till, en för varje aspekt man transformerar från."},
    };
}

// Read across the lines, the names are in Swedish alphabetical order, with å, ä and ö after z. A
// new craft has to be put in its place by hand, because nothing here sorts the list.
QStringList crafts()
{
    // The default sort of a QStringList compares character codes, where ä comes before å. It would
    // put Lädermakare ahead of Låssmed, so sorting in code needs a Swedish collation to keep this
    // order.
    return {"Bagare",         "Bläckmakare",   "Bokbindare",  "Bryggare",      "Brännare",        "Byggare",
            "Bågtillverkare", "Båtbyggare",    "Färgare",     "Garvare",       "Gjutare",         "Glasblåsare",
            "Gobelängvävare", "Graverare",     "Grovsmed",    "Guldsmed",      "Hovslagare",      "Instrumentbyggare",
            "Juvelerare",     "Kalligraf",     "Kistmakare",  "Korgflätare",   "Krukmakare",      "Körsnär",
            "Lampmakare",     "Ljusstöpare",   "Låssmed",     "Lädermakare",   "Mattknytare",     "Mjölnare",
            "Murare",         "Myntslagare",   "Målare",      "Nätknytare",    "Pergamentmakare", "Piltillverkare",
            "Repslagare",     "Rustningssmed", "Sadelmakare", "Skeppsbyggare", "Skomakare",       "Skräddare",
            "Skulptör",       "Slaktare",      "Snickare",    "Spegelmakare",  "Stenhuggare",     "Timmerman",
            "Träsnidare",     "Tunnbindare",   "Vagnbyggare", "Vapensmed",     "Vinjäsrae",       "Vävare"};
}

// Languages and scripts are separate lists with separate spellings: the language Faliska goes with
// a different string, "Falisk skrift", in scripts(). Comparing the strings of the two lists
// therefore does not pair them up.
QStringList languages()
{
    // The three Felya languages stand together but not in alphabetical order, so a lookup must not
    // assume that the list is sorted.
    return {"Ashariska", "Faliska",        "Felya sanari", "Felya nari", "Felya alarina", "Kejserlig jargiska",
            "La'itha",   "Lägre jargiska", "Rukh",         "Sabriska",   "Sakhra",        "Thalaska",
            "Tokon"};
}

// Rukh is spelled the same here and in languages(), so that string alone does not tell whether a
// language or a script is meant. Code that joins the two lists has to keep track of where an entry
// came from.
QStringList scripts()
{
    return {"Colonisk skrift",  "Ebhronitisk skrift", "Falisk skrift", "Felya nai", "Jargisk skrift", "Rukh",
            "Thalaskisk skrift"};
}

// The order is not alphabetical. The last nine names combine three beginnings with the endings
// -tirak, -gûrd and -trukh, and stand grouped by ending.
QStringList races()
{
    // Eyrentigrinna and Kraggbarbar are also keys in genderByRace(), so a change of spelling has
    // to be made in both. Accented letters such as those in Léaram and Marnakhgûrd count in a
    // comparison: Learam would be another string.
    return {"Vanar",     "Cirefalier",   "Zhan",         "Darken",      "Taup",       "Adasier",     "Eyrentigrinna",
            "Kamorian",  "Kraggbarbar",  "Raun",         "Tosh",        "Veddo",      "Pyar",        "Kiriya",
            "Thism",     "Sanari",       "Léaram",       "Henéa",       "Ghor",       "Roghan",      "Zolod",
            "Drezin",    "Missla",       "Marnakhtirak", "Bazirktirak", "Frakktirak", "Marnakhgûrd", "Bazirkgûrd",
            "Frakkgûrd", "Marnakhtrukh", "Bazirktrukh",  "Frakktrukh"};
}

// VyrKaraktär hands this map to the gender rule, which follows the race box. The key is a race as
// spelled in races() and the value is the gender that goes with it. Most races are left out on
// purpose of the map's shape: a missing key means that no gender is given for that race.
QMap<QString, QString> genderByRace()
{
    // For a race that is not listed, such as Vanar, QMap::value() returns an empty string, so a
    // reader has to tell that apart from a gender. QMap orders its keys itself, so the order
    // written here has no effect.
    return {{"Eyrentigrinna", "Kvinna"}, {"Kraggbarbar", "Man"}};
}

} // namespace vyr
