/*
 * Holds the skill lists of the game as two functions that build their tables afresh at each call.
 * baseSkills() describes the skills with a fixed row on the skills page, while otherSkills()
 * describes those a player may add in the free rows. The skills page draws on both, and the tool
 * palette uses the names from the second for its list of skills. No skill appears in both tables,
 * so a skill that moves from one to the other should be removed from the first. Captions and hints
 * are shown to the player in Swedish, whereas box names are identifiers.
 */
#include "qelmark/tables.h"

namespace qelmark {

// The order of the entries is the order of the rows on the skills page, where the caption of entry
// n is placed at rowTop(n): Agera is row 1 and Köra bil is row 24. A new entry in the middle
// therefore moves all the captions below it down a row. The list is kept in Swedish alphabetical
// order by hand, with å, ä and ö after z, so Spaning comes before Spåra and Övertalning is last.
// Nothing sorts it for the page, so a new skill must be put in its right place here.
QList<BaseSkill> baseSkills()
{
    // An entry holds the caption, the name of the value box, a second control name and the hint.
    // The value box name is the caption without spaces, as in "Dra vapen" and "Dravapen", and the
    // skills page compares it with "Körabil", so changing that one has an effect there. The second
    // names do not follow the row order: Text1 is followed by Text59. They can't be worked out
    // from the position and must stay unique when a row is added. Adjacent string literals are
    // joined into a single hint, so a comma between two of them would split it into two fields.
    return {
        {"Agera", "Agera", "Text1",
         "Specialiseringar: film, teater, simstim, improvisera, imitera, mimik, <specifik roll>..."},
        {"Armborst", "Armborst", "Text59", "Specialiseringar: <specifikt armborsttyp>, snabbladdning..."},
        {"Automateld", "Automateld", "Text55", "Specialiseringar: <specifikt vapen>, <specifik vapentyp>..."},
        {"Båge", "Båge", "Text51", "Specialiseringar: <specifik bågtyp>, vapenvård, snabbladdning..."},
        {"Dans", "Dans", "Text3", "Specialiseringar: <specifik dans>..."},
        {"Dra vapen", "Dravapen", "Text7", "Specialiseringar: <specifikt vapen>, <specifik placering>..."},
        {"Fingerfärdighet", "Fingerfärdighet", "Text5", "Specialiseringar: fickstöld, trollerikonst, lösa knutar..."},
        {"Fritt fall", "Frittfall", "Text39",
         "Specialiseringar: fallskärmshoppning, <specifik typ av fallskärmshopp>, noll-G-manövrering, dykhopp, "
         "hangglider..."},
        {"Förföra", "Förföra", "Text9", "Specialiseringar: flirta, ragga, romantik, sex..."},
        {"Förhörsteknik", "Förhörsteknik", "Text11",
         "Specialiseringar: intervjua, utfråga, lriminalförhör, krigsfångar, uttröttning, hot, tortyr..."},
        {"Förklädnad", "Förklädnad", "Text13",
         "Specialiseringar: maskera utseende, efterlikna, teatermakeup, motsatt kön, <specifik person>..."},
        {"Genomsöka", "Genomsöka", "Text15",
         "Specialiseringar: visitera, brottsplatsundersökning, rum, fordon, papper..."},
        {"Geografi", "Geografi", "Text17", "Specialiseringar: geologi, <specifikt område>, <specifikt land>..."},
        {"Gevär", "Gevär", "Text33",
         "Specialiseringar: <specifik vapentyp>, <specifikt vapen>, <specifik skjutställning>, snabbladdning, "
         "vapenkunskap om gevär, vapenvård..."},
        {"Gömma", "Gömma", "Text31",
         "Specialiseringar: <specifik terrängtyp>, sig själv, fordon, personer, byggnader, kamouflera <specifikt "
         "föremål>..."},
        {"Hasardspel", "Hasardspel", "Text45",
         "Specialiseringar: kortspel, tärningsspel, kasinospel, vadslagning, <specifikt spel>, bedöma motståndare, "
         "fuska..."},
        {"Historia", "Historia", "Text14",
         "Specialiseringar: <specifikt område>, <specifikt land>, <specifik händelse>, <specifik tidsålder>, "
         "<specifikt företag>..."},
        {"Hoppa", "Hoppa", "Text6", "Specialiseringar: höjdhopp, längdhopp, mjuklandning..."},
        {"Informationssökning", "Informationssökning", "Text10",
         "Specialiseringar: agenter, söktjänst, nätsökning, databassökning, databehandling, personer, warez, <specifik "
         "typ av information>..."},
        {"Juridik", "Juridik", "Text2",
         "Specialiseringar: <specifikt land>, affärsrätt, civilrätt, handelsrätt, brottsrätt, krigsrätt, "
         "internationell rätt, försvar, rättegångsteknik..."},
        {"Kasta", "Kasta", "Text19", "Specialiseringar: <specifikt objekt>..."},
        {"Kastkniv", "Kastkniv", "Text18", "Specialiseringar: inga."},
        {"Klättra", "Klättra", "Text21",
         "Specialiseringar: fasadklättring, trädklättring, bergsklättring, isklättring, repklättring, "
         "grottklättring..."},
        {"Köra bil", "Körabil", "Text23",
         "Specialiseringar: jeep, sportbil, skåpbil, <specifik modell>, <specifik manöver>, underhåll..."},
        {"Ledarskap", "Ledarskap", "Text25",
         "Specialiseringar: militär befälföring, projektledning, folkligt ledarskap, företagsledarskap..."},
        {"Matlagning", "Matlagning", "Text29",
         "Specialiseringar: husmanskost, gourmémat, trosskok, campingmat, <specifikt lands mat>, <specifik "
         "maträtt>..."},
        {"Pistol", "Pistol", "Text24",
         "Specialiseringar: <specifik typ>, <specifik modell>, <specifik skjutställning>, snabbladdning, vapenkunskap, "
         "vapenvård..."},
        {"Psykologi", "Psykologi", "Text27",
         "Specialiseringar: psykoanalys, kriminalpsykologi, psykiatri, parapsykologi, psykofarmakologi, hypnos, "
         "avslöja lögn, <specialområde>..."},
        {"Sjunga", "Sjunga", "Text35", "Specialiseringar:  sångtexter, <specifik sångtyp>, <specifik melodi>..."},
        {"Skidåkning", "Skidåkning", "Text37",
         "Specialiseringar: utförsåkning, längdåkning, snöskor, offpist, snowboard, vattenskidor, wakeboard, "
         "skridskor, inlines, surfboard, windsurfing..."},
        {"Smyga", "Smyga", "Text41", "Specialiseringar: inomhus, skog, springande, krypande..."},
        {"Spaning", "Spaning", "Text43",
         "Specialiseringar: bevakning, <specifik terrängtyp>, skugga, nattspaning, brudar..."},
        {"Spåra", "Spåra", "Text47",
         "Specialiseringar: finna stigar, <specifikt djur>, <specifik terrängtyp>, dölja spår..."},
        {"Supa", "Supa", "Text49", "Specialiseringar: hävning, vinprovning, <specifik dryck>..."},
        {"Undervisning", "Undervisning", "Text53", "Specialiseringar: <specifik färdighet>."},
        {"Värdering", "Värdering", "Text57", "Specialiseringar: <specifik varugrupp>..."},
        {"Övertalning", "Övertalning", "Text61", "Specialiseringar: debatt, köpslå, ljuga, muta, retorik..."},
    };
}

// Serves two users: the palette takes the names for its list of skills, and the skills page passes
// the whole table to its free rows for the hints. A spelling changed here thus changes in both
// places. The table has 70 entries against the 34 of freeSkillRows, so an entry's position says
// nothing about a row; the player decides which skills take up the rows. The palette passes the
// names through inSwedishOrder(), and the order here need not be alphabetical: Manövrera
// stridsrustning stands before Lingvistik, and the Närstrid entries start with slagsmål.
SkillHintTable otherSkills()
{
    // An entry pairs a skill name with its hint, with no box names, since these skills have no
    // fixed row. Words in angle brackets stand for something the player makes up, such as a
    // certain model or country, and the three dots mark the list as open. "Specialiseringar:
    // inga." says that the skill has no specialisations, and is written out so that the nine
    // Närstrid skills still have a hint. Prefixes such as "Köra", "Närstrid-" and "Pilot-" keep
    // related skills together in an alphabetical list, so give a new skill of such a kind the same
    // prefix.
    return {
        {"Administration",
         "Specialiseringar: <specifikt land>, <specifikt företag>, <specifik förvaltning>, tullregler, handelsregler, "
         "polisorganisation, godsadministration, pappershantering, tillstånd & licenser..."},
        {"Akrobatik", "Specialiseringar: balansgång, volter, gå på händer, trapets..."},
        {"Antropologi", "Specialiseringar: <specifik kultur>, <specifika seder>..."},
        {"Astronomi", "Specialiseringar: himlakroppar, stjärnbildskännedom, astrofysik..."},
        {"Biologi", "Specialiseringar: zoologi, botanik, etologi, mikrobiologi, molekylärbiologi, evolutionslära, "
                    "<specifikt specialområde>..."},
        {"Cybernetik", "Specialiseringar: implantat, plastikkirurgi, biotech..."},
        {"Datateknik", "Specialiseringar: mjukvara, nätverk, AI-kunskap, datorreparation, VR, grafik, <specifikt "
                       "märke>, <specifik komponent>..."},
        {"Design", "Specialiseringar: industridesign, grafisk design, inredningsdesign, reklam, målning, skulptur, "
                   "<specifik stil>, <specifikt media>..."},
        {"Diplomati", "Specialiseringar: förhandla, medla, <specifik kultur>..."},
        {"Dykning",
         "Specialiseringar: tubdykning, fridykning, djupdykning, röjdykning, UV-navigering, UV-farkoster..."},
        {"Dyrka lås", "Specialiseringar: nyckellås, kodlås, ID-lås, improviserad utrustning..."},
        {"Ekonomi", "Specialiseringar: företagsekonomi, nationalekonomi, management, aktiehandel, bokföring, revision, "
                    "analys, <specifik bransch>..."},
        {"Eldkastare", "Specialiseringar: <Specifik eldkastartyp>, vapenvård..."},
        {"Eldledning", "Specialiseringar: batteriplats, observationsplats, <specifikt system>..."},
        {"Elektronik", "Specialiseringar: reparation, konstruktion, analys, <specifikt system>..."},
        {"Filosofi",
         "Specialiseringar: religiös filosofi, livsfilosofi, österländsk, västerländsk, <specifik teori>..."},
        {"Foto & film", "Specialiseringar: foto, video, holografi, redigering, <specifik utrustning>..."},
        {"Fysik", "Specialiseringar: astrofysik, atomfysik, optisk fysik, kvantfysik, statik, dynamik, termodynamik, "
                  "strömningslära, akustik, optik..."},
        {"Förfalskning", "Specialiseringar: dokument, ID-förfalskning, licenser, sedlar, betalkort, konst, smycken, "
                         "<specifik persons namnteckning>..."},
        {"Första hjälpen", "Specialiseringar: stoppa blödning, återupplivning..."},
        {"Genteknik", "Specialiseringar: DNA-analys, kloning, <specialområde>..."},
        {"Granatkastare", "Specialiseringar: <specifik vapentyp>, <specifik modell>, vapenvård..."},
        {"Hacking", "Specialiseringar: intrång, kamouflage, <specifik metod>, <specifikt mål>, <specifik kunskap>, "
                    "<specifik programvara>..."},
        {"Jakt", "Specialiseringar: storviltsjakt, småviltsjakt, fågeljakt, <specifikt djur>, flå djur, stycka djur, "
                 "hantera snaror, hantera fällor..."},
        {"Kemi", "Specialiseringar: organisk kemi, oorganisk kemi, designerdroger, toxikologi, <specifik drog>..."},
        {"Kirurgi", "Specialiseringar: thoraxkirurgi, fältkirurgi, <specifik operation>..."},
        {"Konstkännedom", "Specialiseringar: målningar, skulpturer, multimedia, kritik, antikviteter, böcker, "
                          "<specifik konstnär>, <specifik konstriktning>..."},
        {"Köra bandvagn",
         "Specialiseringar: bandfordon, stridsvagn, <specifik modell>, <specifik manöver>, underhåll..."},
        {"Köra båt", "Specialiseringar: gummibåt, racerbåt, <specifik modell>, <specifik manöver>, underhåll..."},
        {"Köra fartyg", "Specialiseringar: <specifik modell>, <specifik manöver>, underhåll..."},
        {"Köra lastbil", "Specialiseringar: långtradare, dumper <specifik modell>, <specifik manöver>, underhåll..."},
        {"Köra motorcykel",
         "Specialiseringar: chopper, cross, trike, cykel, <specifik modell>, <specifik manöver>, underhåll..."},
        {"Köra svävare", "Specialiseringar: <specifik modell>, <specifik manöver>, underhåll..."},
        {"Manövrera stridsrustning", "Specialiseringar: <specifik typ>, underhåll..."},
        {"Lingvistik", "Specialiseringar: <specifik språkgrupp>, datalingvistik..."},
        {"Matematik", "Specialiseringar: geometri, diskret matematik, sannolikhetslära, kaosmatematik, talteori, "
                      "matematisk analys, algebra..."},
        {"Media", "Specialiseringar: marknadsföring, propaganda, produktplacering, PR, <specifik mediakanal>..."},
        {"Medicin",
         "Specialiseringar: diagnos, akutmedicin, farmakologi, rättsmedicin, veterinärmedicin, <specifik sjukdom>..."},
        {"Mekanik", "Specialiseringar: bilar, flygplan, jetmotorer, vapensmide, hydraulik, atomreaktorer, svetsa, "
                    "<specifik fordonstyp>, <specifik maskintyp>..."},
        {"Musik", "Specialiseringar: <specifikt instrument>, <specifikt musikstycke>, <specifik musikstil>, komponera, "
                  "improvisera, mixa, producera..."},
        {"Navigering", "Specialiseringar: havsnavigation, orientering, rymdnavigation, sattelitnavigation, "
                       "luftnavigation, undervattensnavigation..."},
        {"Närstrid-slagsmål", "Specialiseringar: inga."},
        {"Närstrid-kniv", "Specialiseringar: inga."},
        {"Närstrid-svärd", "Specialiseringar: inga."},
        {"Närstrid-yxa", "Specialiseringar: inga."},
        {"Närstrid-spjut", "Specialiseringar: inga."},
        {"Närstrid-stav", "Specialiseringar: inga."},
        {"Närstrid-kedjevapen", "Specialiseringar: inga."},
        {"Närstrid-klubba", "Specialiseringar: inga."},
        {"Närstrid-klor", "Specialiseringar: inga."},
        {"Pilot-flygplan", "Specialiseringar: kommersiella jetplan, propellerplan, militära jetplan, luftstrid, "
                           "markattack, NOE, hangarfartyg, <specifik modell>..."},
        {"Pilot-helikopter", "Specialiseringar: helikopter, vektorjetfordon, NOE, <specifik modell>..."},
        {"Pilot-rymd", "Specialiseringar: rymdfärja, rymdflygplan, OTV, <specifik modell>..."},
        {"Politik", "Specialiseringar: <specifik fråga>, <specifik ideologi>..."},
        {"Programmering", "Specialiseringar: <specifikt språk>, <specifik programtyp>..."},
        {"Rekylfria vapen", "Specialiseringar: <specifik vapentyp>, <specifik modell>, laservapen, vapenkunskap om "
                            "rekylfria vapen, vapenvård..."},
        {"Religion", "Specialiseringar: teologi, <specifik religion>, <specifik ritual>..."},
        {"Rymddräkt", "Specialiseringar: <specifik modell>, underhåll..."},
        {"Samband", "Specialiseringar: kryptering, <specifik kod>, morse..."},
        {"Simma", "Specialiseringar: snabbt, långt, livräddning, under vattnet..."},
        {"Skriva/läsa", "Specialiseringar: nyhetsartiklar, uppsatser, juridisk text, tekniska handböcker, inlagor, "
                        "skönlitterärt, prosa, manus, tal, poesi, reklam..."},
        {"Socialt uppträdande", "Specialiseringar: <specifik kultur>, <specifik samhällsklass>, <specifik "
                                "företagskultur>, kallprat, bordsskick, etikett, artighet..."},
        {"Sociologi", "Specialiseringar: <specifikt land>, <speciell klass>, <speciell grupp>..."},
        {"Sprängteknik", "Specialiseringar: aptera, desarmera, försåterminera, minor, sprängmedelskännedom, <specifikt "
                         "sprängmedel>..."},
        {"Stil & smak",
         "Specialiseringar: kläder, bilar, mode, <specifik bransch>, <specifik designer>, vem-är-vem..."},
        {"Strategi", "Specialiseringar: markstrid, luftstrid, sjöstrid, rymdstrid, <specifik doktrin>..."},
        {"Säkerhetssystem",
         "Specialiseringar: övervakningssystem, avlyssningssystem, larmsystem, <specifik larmtyp>, avsökning..."},
        {"Taktik", "Specialiseringar: stridsledning, partisankrig, bakhåll, insatstaktik, stadsstrid, <specifik "
                   "terräng>, <specifik truppslag>..."},
        {"Undre världen",
         "Specialiseringar: kontakter, polisen, <specifik verksamhet>, <specifik stad>, <specifik plats>..."},
        {"Överlevnad",
         "Specialiseringar: <specifik terrängtyp>, <specifit område>, marschera, hitta vatten, göra upp eld..."},
    };
}

} // namespace qelmark
