/*
 * Defines another group of selectors as constant rows, from two items up to 160, and trim_rows()
 * passes them on as one span. Slots and items are numbered separately, so a row may have more
 * slots than items, and one item may show several slots. The two rows without a key are also the
 * two that start up with kNever. The rows that read kLocal set their delay to 0 as well. In a list
 * of names, the rule without numbers must stand last, because the build rejects a rule that
 * follows it.
 */
#include "game/accessories/table/rows.h"

namespace game {
namespace {

using enum SelectorRow::StartUp;
using enum SelectorRow::Read;
using enum SelectorRow::Store;

/// Windows, spoilers, the roof and badges.
constexpr SelectorRow kRows[] = {
    {.name = "Windo", .key = "Winswenuber", .items = 65, .shows = "61:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Spoiler_Car", .key = "Spoilernuber", .items = 16, .fallback = 15, .shows = "15:-", .start_up = kOnEnable, .removal_after_read = 10, .store = kPlain, .slot_names = "Spoiler#_Obj", .buttons = "spoil_#"},
    {.name = "Music", .key = "Spoilernuber", .items = 3, .slots = 6, .shows = "1,3:1,2,4,5;2:3,6", .delay = 0, .read = kLocal, .store = kPlain, .slot_names = "Spoiler#_Obj", .buttons = "spoil_#"},
    {.name = "Screems", .items = 5, .shows = "2:2,3", .start_up = kNever, .slot_names = "Spoiler#_Obj", .buttons = "2:spoilada_#;3:spoilad_#;4:spoiadl_#;5:spoadil_#;spoilda_#"},
    {.name = "Roofitemffs", .key = "Rdibackytags", .items = 15, .shows = "7:-", .start_up = kOnEnable},
    {.name = "Gs", .key = "Spoifjilernuber", .items = 7, .shows = "7:3,5", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiesl_#;2:spoeisl_#;3:spsoiel_#;spoeilr_#"},
    {.name = "Lightsandoqs", .key = "Spoiuiguydssdpps", .items = 10, .shows = "1:-", .start_up = kOnEnable, .delay = 0.3, .slot_names = "Spoileer#_Obj", .buttons = "2-10/2:spoeil_#;spoiel_#"},
    {.name = "Fenders", .key = "Fendaanubfr", .items = 6, .shows = "1:2,3,5;2:3,5;3:2,4,5;4:1", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2:spoeisl_#;3:spsoiel_#;4:spoeilr_#;5:spoie4l_#;6:spoeidl_#;spoiesl_#"},
    {.name = "Labelglasss", .key = "Labeltags", .items = 3, .shows = "1:-", .start_up = kOnEnable},
    {.name = "Fogsepars", .key = "Fogffdffogone", .items = 3, .start_up = kOnEnable},
    {.name = "Driveamozsh", .key = "Drivfogone", .items = 3, .shows = "1:-", .start_up = kOnEnable},
    {.name = "Sandrofpro", .key = "Sarofpronubera", .items = 2, .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2:spoeisl_#;spoiesl_#"},
    {.name = "Rx", .key = "Spfaber", .items = 4, .shows = "1:-", .slot_names = "1:Spe#_Obj;Spo#_bj", .buttons = "O#"},
    {.name = "HA", .key = "Spoifdilernuber", .items = 9, .slot_names = "Spoileesr#_Obj", .buttons = "1:spoiesl_#;2:spoeisl_#;3:spsoiel_#;4:spoeilr_#;5,7:spoie4l_#;spoeidl_#"},
    {.name = "Monitorcamera", .key = "Manitorcamessa", .items = 3, .shows = "1:-", .slot_names = "1:Spe#_Obj;Spo#_bj", .buttons = "O#"},
    {.name = "Tms", .key = "Spoifilernuber", .items = 6, .slot_names = "Spoileer#_Obj", .buttons = "2:spoeisl_#;3:spsoiel_#;4:spoeilr_#;5:spoie4l_#;6:spoeidl_#;spoiesl_#"},
    {.name = "Lip", .key = "SpoifjiSASAlernuber", .items = 4, .slot_names = "2:Spoileer#fsa_Obj;3:Spoileerdsa#_Obj;4:Spoigfsleer#_Obj;Spoifsaleer#_Obj", .buttons = "L#"},
    {.name = "Zt", .key = "Spfaernuber", .items = 2, .slot_names = "2:Spo#_Obj;Speer#_Obj", .buttons = "M#"},
    {.name = "Frc", .key = "Spoiilernuber", .items = 7, .shows = "1:-", .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Difd", .key = "Spoifjilsfaernuber", .items = 2, .start_up = kOnEnable, .delay = 0, .read = kLocal, .slot_names = "2:Spoileer#fsa_Obj;Spoifsaleer#_Obj", .buttons = "2:ASSSA#;SAAS#"},
    {.name = "Armmnue", .key = "Spoiuber", .items = 4, .shows = "4:-", .start_up = kOnEnable, .slot_names = "1:Spooiler#hfs_Obj;Spoilgserd#_Obj", .buttons = "1:spoegcfxil_#;spoejgil_#"},
    {.name = "Arm", .items = 2, .start_up = kNever, .slot_names = "2:Spoilerd#_Obj;Spooiler#_Obj", .buttons = "2:CallRefereshState(1);CallRefereshState(0)"},
    {.name = "Barhighe", .key = "Bargigess", .items = 160, .shows = "1-17,138-143,151:k,144,145,152,160;18-81,137,154-157:k,144,152,160;82-87:k,146,147,160;88-102:k,148,160;103-107,153:k,149,152,160;108-136:k,150,152,160;144-150,152,158,159:k,152,160;160:152", .delay = 0.6, .removal = 6, .slot_names = "SX#", .buttons = "11:t#;T#"},
};

}  // namespace

// Returns a view of static data, valid for the whole run. In Music three items share six slots:
// items 1 and 3 show slots 1, 2, 4 and 5, and item 2 shows 3 and 6. In Barhighe item 20 shows
// slots 20, 144, 152 and 160, named SX20, SX144, SX152 and SX160; its button is T20, while item 11
// alone gets a lower-case t11. Only the # in a name is replaced, so item 5 of HA has the button
// spoie4l_5, and the button names of Arm, which have no #, are used as they stand.
std::span<const SelectorRow> trim_rows() { return kRows; }

}  // namespace game
