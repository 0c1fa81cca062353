/*
 * Supplies constant rows for one section of the selector table, which joins them after the lamp
 * rows and before the equipment rows. A row states only what differs from the defaults in
 * `SelectorRow`, and its fields must follow the order of declaration there. The name is how code
 * finds a row, and some names also choose a special selector class. The key is where the choice is
 * saved, so changing it makes earlier choices read as the fallback. `slots` defaults to `items`
 * and `multiplayer_delay` to `delay`, so setting the first of either pair moves the second as
 * well.
 */
#include "game/accessories/table/rows.h"

namespace game {
namespace {

using enum SelectorRow::StartUp;
using enum SelectorRow::Read;
using enum SelectorRow::Store;

/// Bars, trailers and small things on the body.
constexpr SelectorRow kRows[] = {
    {.name = "Rustyyy", .key = "Rustylllllpppp", .items = 3, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Baraaz", .key = "Baraind", .items = 16, .shows = "1:-", .removal = 6},
    {.name = "Caposd", .key = "Bresdaaw", .items = 10, .shows = "1:9;2:2,5,6,10;3:3,5,7,10;4:4,5,8,10;5-10:-", .private_item = 3, .slot_names = "Spoileer#_Obj", .buttons = "1,6:spoiel_#;5,10:-;spoeil_#"},
    {.name = "Decoratio", .key = "Decorafkkk", .items = 13, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2-12/2:spoeil_#;spoiel_#"},
    {.name = "SCeiling", .key = "Cevsese", .items = 3, .shows = "1:-", .start_up = kOnEnable},
    {.name = "Bar", .key = "Bes", .items = 3, .start_up = kOnEnable},
    {.name = "Sybilyu", .key = "Syuunsndj", .items = 8, .shows = "6-8:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Diffuserin", .key = "Diffusernu", .items = 7, .shows = "7:-", .store = kPlain, .slot_names = "1:Spoifsaleer#_Obj;Spoileer#fsa_Obj", .buttons = "E#"},
    {.name = "Carj", .items = 2, .slots = 1, .shows = "2:-", .start_up = kNever, .slot_names = "F", .buttons = "2:GS;BS"},
    {.name = "Tiretrilrme", .key = "Tiretrilersave", .items = 82, .shows = "1-35,41,42,48,49,51,53-55,58-62,64-75,81,82:k,76;36,40,50,63:k,77;37-39,43,45,57:k,78;44,52,56:k,79;46,47:k,80;77-80:-", .start_up = kOnEnable, .delay = 0.3, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Armytrilers", .key = "Armyterilersave", .items = 27, .removal = 6},
    {.name = "BackSep", .key = "Backseparmy", .items = 2, .slots = 1, .shows = "2:-", .slot_names = "Spe#_Obj", .buttons = "O#"},
    {.name = "Jacktruck", .key = "Jacktrucksave", .items = 2, .shows = "1:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Doorbarchasbs", .key = "SpoifjiSASAlernuber", .items = 37, .shows = "37:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Wheeldouons", .key = "wheeldown002s", .items = 16, .shows = "1:-", .removal = 6},
    {.name = "Asdfe", .key = "Jvghd", .items = 6, .start_up = kOnEnable, .delay = 0, .read = kLocal, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Aine", .key = "Aines", .items = 11, .delay = kShortDelay, .removal = 4},
    {.name = "Ainefenderff", .key = "Mirorjjfjgijg", .items = 4, .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "1:spoiel_#;spoeil_#"},
    {.name = "Abrks", .key = "Amcidsa", .items = 16, .shows = "1:-", .slot_names = "1:Spe#_Obj;Spo#_bj", .buttons = "O#"},
    {.name = "Scks", .key = "Scresbn", .items = 21, .start_up = kOnEnable},
    {.name = "Zens", .key = "Zrs", .items = 10, .start_up = kOnEnable, .delay = 0, .read = kLocal},
    {.name = "Logs", .key = "Lent", .items = 2, .delay = 0, .read = kLocal, .store = kPlain},
    {.name = "Abro", .key = "Wdsss", .items = 2, .delay = 0, .read = kLocal, .store = kPlain},
    {.name = "Abroidaa", .key = "Abroidaaingdaaa", .items = 2, .delay = 0, .read = kLocal, .store = kPlain, .slot_names = "2:Spoileer#fsa_Obj;Spoifsaleer#_Obj", .buttons = "2:ASSSA#;SAAS#"},
    {.name = "Dovrelrool", .key = "Dovrelhj", .items = 2, .slots = 4, .shows = "1:1,2;2:3,4", .start_up = kOnEnable, .delay = 0, .read = kLocal, .drills = true, .slot_names = "Spoileer#_Obj", .buttons = "2:spoeil_#;spoiel_#"},
    {.name = "Frontbarl", .key = "Frontbarl", .items = 31, .shows = "31:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Frontbarrrr", .key = "Brontbarrr", .items = 31, .shows = "31:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Exps", .key = "Sprebdser", .items = 20, .fallback = 1, .slot_names = "S#", .buttons = "LE#"},
    {.name = "Rekabzanm", .key = "Rekabssaff", .items = 12, .shows = "11,12:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "L#"},
    {.name = "Flopgir", .key = "Flapddsdf", .items = 4, .shows = "4:-", .start_up = kOnEnable, .slot_names = "Spoileer#_Obj", .buttons = "2,4:spoeil_#;spoiel_#"},
    {.name = "Fenderme", .key = "Femnsjd", .items = 2, .slots = 1, .shows = "2:-", .slot_names = "Spe#_Obj", .buttons = "O#"},
    {.name = "Backbarchasbs", .key = "Backbarch00", .items = 14, .shows = "13,14:-", .removal = 6},
    {.name = "Hornspikers", .key = "Lightdoor0022s", .items = 17, .shows = "17:-", .removal = 6},
    {.name = "Hors", .key = "Hjs", .items = 6, .start_up = kOnEnable, .delay = 0.07, .multiplayer_delay = kShortDelay},
};

}  // namespace

// The span stays valid because the rows have static storage. Two rows show how the fields combine.
// In "Tiretrilrme", item 36 shows slots 36 and 77, and items 77 to 80 show none, because those
// slots only accompany other items; item 76 has no rule and shows slot 76 alone. In "Caposd", item
// 2 shows slots 2, 5, 6 and 10, while a saved 3 is the private item, so in multiplayer it becomes
// item 1 and shows slot 9. When items are added to a row, check each rule range and the slot
// count, as an item without a rule shows its own slot.
std::span<const SelectorRow> body_rows() { return kRows; }

}  // namespace game
