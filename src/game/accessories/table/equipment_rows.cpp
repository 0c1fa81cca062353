/*
 * Describes selectors as constant data: a row holds a name, a key, a number of items and short
 * rule texts, and equipment_rows() hands the table out in the order written. The rules turn an
 * item number into the slots it shows, and slot or item numbers into object and button names, so
 * most changes here are edits of text. Designated initializers must follow the order in which
 * SelectorRow declares its fields, and a field left out takes its default. The check in
 * rule_text.h sees only the text: it does not compare the numbers in a rule with the row's item or
 * slot count.
 */
#include "game/accessories/table/rows.h"

namespace game {
namespace {

using enum SelectorRow::StartUp;
using enum SelectorRow::Read;
using enum SelectorRow::Store;

/// Equipment, kits, lamp changers and wheels.
constexpr SelectorRow kRows[] = {
    {.name = "Barefu", .key = "Rooffaaf", .items = 3, .start_up = kOnEnable, .private_item = 3, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Tabloaa", .key = "Tablonndfa", .items = 2, .start_up = kOnEnable, .delay = 0, .read = kLocal, .slot_names = "Spoileer#_Obj", .buttons = "2:spoeil_#;spoiel_#"},
    {.name = "Logoart", .key = "Logoarmda", .items = 16, .shows = "12:-", .slot_names = "Spoileer#_Obj", .buttons = "2-10/2:spoeil_#;spoiel_#"},
    {.name = "Lightdashbord", .key = "AensderLightsad", .items = 8, .shows = "8:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2,4,6:spoeil_#;spoiel_#"},
    {.name = "Differential", .key = "Diffensnmdnumber", .items = 4, .delay = 0, .read = kLocal, .slot_names = "2:Spoileer#fsa_Obj;3:Spoileerdsa#_Obj;4:Spoigfsleer#_Obj;Spoifsaleer#_Obj", .buttons = "L#"},
    {.name = "Taxi", .key = "Taxinuig", .items = 4, .store = kPlain},
    {.name = "Policesa", .key = "Scrvs", .items = 5, .shows = "3:2,3", .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "TruckCode", .key = "Trucknumbersa", .items = 29, .shows = "1-10:k,1,12,13;11:-;12:12,13;13:1,12;14-29:k,1,12,13,14", .removal = 6},
    {.name = "Offroad", .key = "Offroadss", .items = 2, .slot_names = "Spoileer#_Obj", .buttons = "2:spoeil_#;spoiel_#"},
    {.name = "McQueen", .key = "McQueennumbera", .items = 9, .shows = "1:-", .delay = kShortDelay, .slot_names = "1:Spoifsaleer#_Obj;Spoileer#fsa_Obj", .buttons = "L#"},
    {.name = "Homecars", .key = "Homepppppa", .items = 8, .shows = "1:-", .removal = 10, .slot_names = "1:Spoifsaleer#_Obj;Spoileer#fsa_Obj", .buttons = "L#"},
    {.name = "Rimnewer", .key = "Rimkda", .items = 13, .shows = "1:1,12;2-4,6-9:k,2,12;5,10,11:k,2;12:2,6;13:2", .delay = 0, .read = kLocal, .slot_names = "1:Spoifsaleer#_Obj;2:Spoileer#fsa_Obj;3:Spoileerdsa#_Obj;Spoigfsleer#_Obj", .buttons = "L#"},
    {.name = "BrakeDown", .key = "Brakrggg", .items = 21, .shows = "1:-", .start_up = kOnEnable, .delay = 0.3, .slot_names = "Spoileer#_Obj", .buttons = "2-20/2:spoeil_#;spoiel_#"},
    {.name = "dorlasticswtting", .key = "dor_lastike", .items = 12, .slots = 0, .start_up = kOnEnable, .delay = 2, .buttons = "Get_DoreTire#"},
    {.name = "Aircarss", .key = "Aircargnubcer", .items = 3, .shows = "1:-", .removal = 6, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Wiper", .key = "Wiperrsa", .items = 3, .shows = "3:2,3", .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Soton", .key = "Sotonera", .items = 6, .shows = "5:-", .slot_names = "1:Spoifsaleer#_Obj;2:Spoileer#fsa_Obj;3:Spoileerdsa#_Obj;Spoigfsleer#_Obj", .buttons = "L#"},
    {.name = "Zarb", .key = "Rny", .items = 2, .shows = "1:-"},
    {.name = "Bikesandogh", .key = "Bikestatas", .items = 2, .shows = "1:-", .store = kPlain, .slot_names = "2:Spoileer#fsa_Obj;Spoifsaleer#_Obj", .buttons = "2:ASSSA#;SAAS#"},
    {.name = "Indicat", .key = "Indiingseddd", .items = 8, .store = kPlain, .slot_names = "1:Spoifsaleer#_Obj;Spoileer#fsa_Obj", .buttons = "A#"},
    {.name = "Religious", .key = "Relig_SFBIUASDZB8", .items = 23, .start_up = kOnEnable, .store = kPlain},
    {.name = "Jet", .key = "Jetss", .items = 3, .slots = 2, .fallback = 1, .shows = "1:-;2:1;3:2", .slot_names = "2:Spoileer3_Obj;Spoileer2_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Forklift", .key = "Forks", .items = 3, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Launchtank", .key = "Launcherapps", .items = 18, .shows = "1:-", .slot_names = "1:Spoifsaleer#_Obj;Spoileer#fsa_Obj", .buttons = "L#"},
    {.name = "Sandrof", .key = "BodyCorokerdfes_HVJVHKUT", .items = 5, .slots = 10, .fallback = 1, .shows = "1:1,2,8;2:1,3;3:3,7,9;4,5:3,4,7,9", .start_up = kOnEnable, .store = kPlain, .drills = true, .slot_names = "5:Door_Sedan;6:Door_Corok;7:Door_Pikup;8:Glass_tower;9:Glass_pikup;10:Sandoge;SD#"},
    {.name = "EquipmentSandoq", .key = "Pquips", .items = 23, .shows = "1:-", .removal = 6},
    {.name = "Itemsincar", .key = "Imetmseinming", .items = 15, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2-14/2:spoeil_#;spoiel_#"},
    {.name = "Winds", .key = "Spoiuiguyber", .items = 11, .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2-10/2:spoeil_#;spoiel_#"},
    {.name = "Spring", .key = "Springsing", .items = 11, .slot_names = "Spoileer#_Obj", .buttons = "2-10/2:spoeil_#;spoiel_#"},
    {.name = "DorTire", .key = "Tirs", .items = 6, .shows = "1,6:-;2:3,4;3:5,6;4:1-4;5:1,2,5,6", .delay = 0, .read = kLocal, .store = kPlain},
    {.name = "FrontlightChenchers", .key = "Lightfronttruck", .items = 30, .shows = "1-12:k,21-24;13-19:k,20,24;20-23:k,24;26,27:k,25", .delay = kShortDelay, .removal = 6},
    {.name = "BacklightChenchers", .key = "Liztt_FGDEGDE47YG", .items = 25, .slots = 29, .fallback = 25, .shows = "1:1,2;2:3,4;3:5,6;4:7,8;5:9,10;6:11,12;7:13,14;8:15,16;9:17,18;10:19,20;11:6,21;12:6,22;13:2,23;14:24,25;15:26,27;16:2,28;17-25:2", .delay = 0.3, .removal = 6, .store = kPlain},
    {.name = "FenderIndicator", .key = "Fenderlightsad", .items = 9, .shows = "7:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2-8/2:spoeil_#;spoiel_#"},
    {.name = "Steeringwheelgame", .key = "Steeringinooad", .items = 47, .removal = 6},
    {.name = "FlagHood", .key = "FlagHoodnumbs", .items = 2, .slots = 1, .shows = "1:-;2:1", .delay = 2, .removal_after_read = 0, .slot_names = "Spoileer2fsa_Obj", .buttons = "L#"},
    {.name = "FlagRoof", .key = "Flagnumbero", .items = 3, .slots = 2, .shows = "1:-;2:1;3:2", .delay = 2, .removal_after_read = 0, .slot_names = "2:Spoileerdsa3_Obj;Spoileer2fsa_Obj", .buttons = "L#"},
    {.name = "Backcat", .key = "Backgseddd", .items = 5, .shows = "1:-", .delay = 0.3, .store = kPlain, .slot_names = "1:Spoifsaleer#_Obj;Spoileer#fsa_Obj", .buttons = "A#"},
};

}  // namespace

// Copies nothing: kRows has static storage, so the span stays valid for the whole run. As an
// example of the rules, item 4 of Sandrof shows slots 3, 4, 7 and 9, which are named SD3, SD4,
// Door_Pikup and Glass_pikup, because the rule without numbers covers slots 1 to 4. In Jet the
// slot and item numbers differ: item 2 shows slot 1, named Spoileer2_Obj, and item 3 shows slot 2,
// named Spoileer3_Obj. In BrakeDown, 2-20/2 covers the even items, so item 4 gets the button
// spoeil_4 and item 5 gets spoiel_5.
std::span<const SelectorRow> equipment_rows() { return kRows; }

}  // namespace game
