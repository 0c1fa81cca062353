/*
 * Lists selectors as constant rows, which lamp_rows() exposes in the order written. The rows are
 * of two kinds: those that start up with kOnEnable also name their slots and buttons, while the
 * others set a removal of 6 and name neither. A new row is best modelled on one of the same kind.
 * Three rows pair a delay of 0.07 with a multiplayer delay of kShortDelay, about eleven times as
 * long, and the two are set separately. The anonymous namespace keeps kRows local to this file, so
 * the other tables can use the same name without a clash at link time.
 */
#include "game/accessories/table/rows.h"

namespace game {
namespace {

using enum SelectorRow::StartUp;
using enum SelectorRow::Read;
using enum SelectorRow::Store;

/// Body panels, flags and lamps, and the dressing of the cab.
constexpr SelectorRow kRows[] = {
    {.name = "Hoodvagons", .key = "Hoodvagomm", .items = 11, .shows = "1:-", .removal = 6},
    {.name = "Frontwindos", .key = "Frontwindossave", .items = 15, .delay = 0.07, .multiplayer_delay = kShortDelay, .removal = 6},
    {.name = "Winohood", .key = "Windohooods", .items = 70, .removal = 6},
    {.name = "Gelback", .key = "Gelback00", .items = 60, .shows = "59:-", .start_up = kOnEnable, .delay = 0.07, .multiplayer_delay = kShortDelay, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Frontsepars", .key = "Frontseparsave", .items = 44, .shows = "44:-", .delay = 0.07, .multiplayer_delay = kShortDelay, .removal = 6},
    {.name = "Flagfendrss", .key = "Flapsfender45", .items = 50, .shows = "1,19:-;15-18:k,1", .removal = 6},
    {.name = "Biglights", .key = "Biglightu", .items = 12, .shows = "12:-", .removal = 6},
    {.name = "Downlightfront", .key = "FrontLightDownsave", .items = 70, .shows = "1:-", .removal = 6},
    {.name = "Gardlightfront", .key = "Gardlightssaves", .items = 70, .shows = "1:-", .removal = 6},
    {.name = "Frontsotonlight", .key = "Frontsotonlightss", .items = 31, .shows = "30,31:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Uplightss", .key = "Uplight0055", .items = 20, .shows = "7:-", .removal = 6},
    {.name = "Garddoor", .key = "GarddorrLight", .items = 18, .fallback = 12, .shows = "1-11:k,12,18;12-16:k,18;17:18;18:-", .removal = 6},
    {.name = "Daylightup", .key = "Daylightupppppssf", .items = 15, .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "1,4,7,10,13:spoiel_#;spoeil_#"},
    {.name = "Lightdorrs", .key = "Lightssdoor", .items = 7, .shows = "7:-", .removal = 6},
    {.name = "Revolvinglight", .key = "Lightggkfkf", .items = 9, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2-8/2:spoeil_#;spoiel_#"},
    {.name = "Winkbrakeback", .key = "Brakewinksees", .items = 2, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2:spoeil_#;spoiel_#"},
    {.name = "Fogfrontlightsf", .key = "Foghhjjkkll", .items = 23, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Fedralllight", .key = "Fedrallightgg", .items = 17, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2-16/2:spoeil_#;spoiel_#"},
    {.name = "Chirgh", .key = "chire3432", .items = 60, .shows = "1-54,56-59:k,55;55:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2-60/2:spoeil_#;spoiel_#"},
    {.name = "Lightbacktruck", .key = "Backlighttrucks", .items = 55, .shows = "55:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Lightfrontwind", .key = "Lightfront2s", .items = 104, .shows = "102,104:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Lightbardoor", .key = "Lightbardoors", .items = 37, .shows = "35-37:-", .start_up = kOnEnable, .delay = 0.3, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Lightfrontwindoss", .key = "nfjknjkngkjrfnjk", .items = 35, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Headlight", .key = "Oskansas", .items = 10, .start_up = kOnEnable, .delay = 0, .read = kLocal, .slot_names = "Spoileer#_Obj", .buttons = "1,6:spoiel_#;spoeil_#"},
    {.name = "Sartablo", .key = "Sartablotruck", .items = 75, .shows = "75:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Dashbordcolor", .key = "Dashbordcolorsaves", .items = 70, .shows = "1:-", .removal = 6},
    {.name = "Balloonbad", .key = "Balloonuuss", .items = 9, .shows = "9:-", .removal = 6},
    {.name = "Flowerpot", .key = "Flower002255s", .items = 9, .shows = "9:-", .removal = 6},
    {.name = "Textlogotruck", .key = "Logotrucktext", .items = 9, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Rokshishe", .key = "rokhshishe7657", .items = 40, .shows = "39:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "mugs", .key = "mugdashbord", .items = 33, .shows = "15:-", .removal = 6},
    {.name = "Curtainaside", .key = "Curtaindoor01", .items = 24, .shows = "23,24:-", .removal = 6},
    {.name = "Tcurtainafront", .key = "Curtainfrontss", .items = 14, .shows = "14:-", .removal = 6},
};

}  // namespace

// The span points at the constant rows themselves, so callers can neither change nor outlive them.
// Garddoor shows how items can share slots: item 5 shows slots 5, 12 and 18, item 14 shows 14 and
// 18, item 17 shows only 18, and item 18 shows none. In Daylightup, items 1, 4, 7, 10 and 13 take
// the first button name, so item 4 has spoiel_4 and item 5 has spoeil_5. Those two prefixes differ
// only in the order of two letters, and the build accepts either one anywhere, since a name only
// has to be non-empty and free of colons.
std::span<const SelectorRow> lamp_rows() { return kRows; }

}  // namespace game
