/*
 * Holds the catalogue of tuning selectors and answers questions about them: the entry behind a
 * name, the item that a new car starts with, the other selector on the same key and the label of
 * an item. Entries and labels come from constant tables here, while stock items and partners are
 * worked out mainly from the rows of the game's selector table. The two sides meet only through
 * the selector's name, so a name must be spelled alike in both. add_accessories asks for the stock
 * item of every row, and item pictures take their view from the catalogue.
 */
#include "content/accessories/accessory_list.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/accessories/selector_table.h"

namespace content {
namespace {

using enum TuningCategory;
using View = CarView;

// Each row holds the selector's name, its Persian title, the name of an icon, its category, the
// view that shows it best and a note on where it sits on the car. The name is the key and is
// compared exactly, capitals included, as in "mugs". Names must be unique, because a search stops
// at the first match and a second row of the same name would never be found. Rows of one category
// stand together. The view also decides how an item is pictured: "Jet" has kWide, which
// item_portrait turns into a yaw and a pitch.
constexpr Accessory kAccessories[] = {
    {"Rimnewer", "قالپاق و رویه رینگ", "disk", kWheels, View::kWheel, "wheel faces"},
    {"dorlasticswtting", "دور لاستیک", "album", kWheels, View::kWheel, "sidewalls"},
    {"Wheeldouons", "نوک رینگ", "settings", kWheels, View::kWheel, "wheel centres"},
    {"BrakeDown", "دیسک و کالیپر ترمز", "disk-alert", kWheels, View::kWheel, "behind the spokes"},
    {"DorTire", "زه دور گلگیر", "looks", kWheels, View::kSide, "edges of the wheel arches"},
    {"Fenderme", "گلگیر پهن", "panorama-wide-angle", kWheels, View::kSide, "round the wheel arches"},
    {"Spring", "فنر و کمک فنر", "tune-vertical", kWheels, View::kSide, "ahead of the rear wheels"},
    {"Flopgir", "شل گیر جلو", "water", kWheels, View::kSide, "behind the front wheels"},
    {"Carj", "جک ماشین", "elevator", kWheels, View::kSide, "under the right sill"},

    {"Frontsepars", "سپر جلو", "car", kFront, View::kFront, "front bumper"},
    {"Fenders", "پوسته و زه سپر جلو", "layers", kFront, View::kFront, "front bumper's skin"},
    {"Frc", "لیپ زیر سپر", "ray-start-end", kFront, View::kFront, "under the front bumper"},
    {"Frontbarl", "گارد جلو", "gate", kFront, View::kFront, "ahead of the grille"},
    {"Frontbarrrr", "میله زیر گارد", "drag-horizontal", kFront, View::kFront, "low ahead of the front bumper"},
    {"Scks", "جلوپنجره", "grid", kFront, View::kFront, "grille"},
    {"Sybilyu", "سبیل ماشین", "incognito", kFront, View::kFront, "below the grille"},
    {"Hoodvagons", "هواکش کاپوت", "weather-windy", kFront, View::kHood, "middle of the hood"},
    {"Hors", "مجسمه کاپوت", "trophy-award", kFront, View::kHood, "front of the hood"},
    {"Winds", "بادگیر کاپوت", "weather-windy-variant", kFront, View::kHood, "leading edge of the hood"},
    {"Abro", "ابروی چراغ جلو", "eye", kFront, View::kFront, "over the headlamps"},
    {"Zt", "قلاب بکسل", "anchor", kFront, View::kFront, "right of the front intake"},
    {"Hornspikers", "بوق و بلندگو", "bullhorn", kFront, View::kHood, "tops of the front wings"},
    {"Ainefenderff", "آینه روی گلگیر", "loupe", kFront, View::kHood, "front wings, above the wheels"},

    {"Spoiler_Car", "باله عقب ماشین", "airplane-takeoff", kRear, View::kRear, "edge of the trunk"},
    {"Music", "تزئین باله عقب", "auto-fix", kRear, View::kRear, "beside the rear wing"},
    {"Exps", "اگزوز", "fire", kRear, View::kRear, "exhaust"},
    {"Diffuserin", "دیفیوزر", "view-column", kRear, View::kRear, "under the rear bumper"},
    {"Gelback", "شل گیر عقب", "water", kRear, View::kRear, "behind the rear wheels"},
    {"Tms", "گارد عقب", "gate", kRear, View::kRear, "behind the rear bumper"},
    {"BackSep", "سپر عقب ارتشی", "shield", kRear, View::kRear, "rear bumper"},
    {"Differential", "دیفرانسیل", "settings", kRear, View::kRear, "under the tail"},
    {"EquipmentSandoq", "تجهیزات روی صندوق", "briefcase", kRear, View::kRearWindow, "top of the trunk"},
    {"Bikesandogh", "دوچرخه پشت صندوق", "bike", kRear, View::kRear, "behind the trunk"},
    {"Backcat", "عروسک پشت ماشین", "cat", kRear, View::kRear, "hanging at the tail, on the left"},
    {"Abroidaa", "ابروی چراغ عقب", "eye", kRear, View::kRear, "over the tail lamps"},
    {"Jacktruck", "پایه جک کامیونی", "format-vertical-align-bottom", kRear, View::kRear,
     "rear corners, down to the road"},

    {"Aine", "آینه بغل", "flip-to-front", kSides, View::kWindscreen, "door mirrors"},
    {"Rekabzanm", "رکاب", "stairs", kSides, View::kSide, "sills"},
    {"Zarb", "زه ضربه گیر در", "minus", kSides, View::kSide, "middle of the doors"},
    {"HA", "دستگیره در", "drag-horizontal", kSides, View::kSide, "door handles"},
    {"Zens", "هواکش گلگیر", "menu", kSides, View::kSide, "sides of the front wings"},
    {"Soton", "روکش ستون", "view-week", kSides, View::kSide, "middle pillars"},
    {"Dovrelrool", "زه دور شیشه", "crop-landscape", kSides, View::kSide, "foot of the side windows"},
    {"Decoratio", "تزئین بدنه", "flower", kSides, View::kWhole, "draped along the waist"},
    {"Rustyyy", "بدنه زنگ زده", "blur", kSides, View::kWhole, "the paint"},
    {"Asdfe", "آنتن", "radio-tower", kSides, View::kRearWindow, "rear wings"},

    {"Barhighe", "باربند و بار", "package-variant", kRoof, View::kWide, "above the roof"},
    {"Roofitemffs", "تجهیزات سقف", "satellite-variant", kRoof, View::kRoof, "rear of the roof"},
    {"Sandrofpro", "سانروف", "white-balance-sunny", kRoof, View::kRoof, "front half of the roof"},
    {"Sartablo", "سرتابلو", "bulletin-board", kRoof, View::kWindscreen, "standing on the roof's front edge"},
    {"Taxi", "تابلوی تاکسی", "taxi", kRoof, View::kRoof, "roof, on the right at the front"},
    {"Driveamozsh", "تابلوی آموزش رانندگی", "school", kRoof, View::kRoof, "roof, behind the middle"},
    {"Tabloaa", "تابلوی حمل بار", "truck-delivery", kRoof, View::kRoof, "roof, along the right edge"},
    {"Balloonbad", "بادکنک", "airballoon", kRoof, View::kWide, "floating above the trunk"},

    {"FrontlightChenchers", "تعویض چراغ جلو", "spotlight-beam", kFrontLamps, View::kFront, "headlamps"},
    {"Headlight", "حلقه چراغ جلو", "adjust", kFrontLamps, View::kFront, "round the headlamps' lenses"},
    {"Rx", "چراغ مخفی شو", "eye-off", kFrontLamps, View::kHood, "front corners of the hood"},
    {"Daylightup", "دی لایت", "white-balance-iridescent", kFrontLamps, View::kFront, "just below the headlamps"},
    {"Biglights", "پروژکتور بزرگ", "spotlight", kFrontLamps, View::kFront, "standing before the grille"},
    {"Fogfrontlightsf", "مه شکن جلو", "weather-fog", kFrontLamps, View::kFront, "front fog lamps"},
    {"Downlightfront", "چراغ زیر سپر", "dots-horizontal", kFrontLamps, View::kFront, "lower edge of the front bumper"},
    {"Gardlightfront", "چراغ روی گارد", "led-on", kFrontLamps, View::kFront, "upper edge of the front bumper"},
    {"Indicat", "چراغ راهنما", "swap-horizontal", kFrontLamps, View::kFront, "corners of the front bumper"},
    {"Frontsotonlight", "چراغ ستون جلو", "dots-vertical", kFrontLamps, View::kWindscreen, "front pillars"},
    {"Lightfrontwind", "چراغ بالای شیشه جلو", "lightbulb", kFrontLamps, View::kWindscreen, "top of the windscreen"},
    {"Lightfrontwindoss", "چراغ پایین شیشه جلو", "lightbulb-outline", kFrontLamps, View::kWindscreen,
     "foot of the windscreen"},

    {"Gs", "چراغ پلیسی", "alarm", kOtherLamps, View::kRoof, "across the middle of the roof"},
    {"Revolvinglight", "چراغ گردان", "radar", kOtherLamps, View::kRoof, "roof, on the left at the front"},
    {"Fedralllight", "چراغ فدرال", "flash", kOtherLamps, View::kWindscreen, "behind the windscreen, in the middle"},
    {"Uplightss", "چراغ سقفی", "spotlight", kOtherLamps, View::kWindscreen, "across the front of the roof"},
    {"Chirgh", "ریسه چراغ", "led-variant-on", kOtherLamps, View::kSide, "along the roof's side edges"},
    {"BacklightChenchers", "تعویض چراغ عقب", "lightbulb", kOtherLamps, View::kRear, "tail lamps"},
    {"Lightsandoqs", "چراغ صندوق", "ray-vertex", kOtherLamps, View::kRear, "between the tail lamps"},
    {"Lightbacktruck", "چراغ عقب کامیونی", "truck", kOtherLamps, View::kRear, "face of the rear bumper"},
    {"Fogsepars", "مه شکن سپر عقب", "weather-fog", kOtherLamps, View::kRear, "lower corners of the rear bumper"},
    {"Winkbrakeback", "چراغ ترمز چشمک زن", "alert-octagon", kOtherLamps, View::kRearWindow, "top of the rear window"},
    {"FenderIndicator", "راهنمای گلگیر", "arrow-right-bold", kOtherLamps, View::kSide,
     "front wings, ahead of the doors"},
    {"Lightdorrs", "چراغ در", "lightbulb-outline", kOtherLamps, View::kSide, "doors, under the handles"},
    {"Garddoor", "چراغ گارد در", "dots-horizontal", kOtherLamps, View::kSide, "foot of the doors"},
    {"Lightbardoor", "لایت بار در", "minus", kOtherLamps, View::kSide, "top of the doors"},

    {"Windo", "دودی و طرح شیشه", "opacity", kWindows, View::kSide, "side windows"},
    {"Winohood", "بادگیر شیشه", "weather-windy", kWindows, View::kSide, "over the side windows"},
    {"Frontwindos", "آفتابگیر شیشه جلو", "sunglasses", kWindows, View::kWindscreen, "jutting out over the windscreen"},
    {"Rokshishe", "روکش شیشه جلو", "texture", kWindows, View::kWindscreen, "border of the windscreen"},
    {"Labelglasss", "برچسب شیشه", "label", kWindows, View::kWindscreen, "lower corner of the windscreen"},
    {"Wiper", "برف پاک کن", "weather-pouring", kWindows, View::kWindscreen, "wipers"},
    {"Religious", "طرح شیشه عقب", "image", kWindows, View::kRearWindow, "rear window"},
    {"Abrks", "کرکره شیشه عقب", "blinds", kWindows, View::kRearWindow, "over the rear window"},
    {"Difd", "برف پاک کن عقب", "weather-rainy", kWindows, View::kRearWindow, "foot of the rear window"},
    {"Curtainaside", "پرده بغل", "blinds", kWindows, View::kSide, "inside the side windows"},
    {"Tcurtainafront", "پرده جلو", "theater", kWindows, View::kDashboard, "inside the windscreen's top"},

    {"Steeringwheelgame", "فرمان", "steering", kCabin, View::kSteeringWheel, "steering wheel"},
    {"Dashbordcolor", "رنگ داشبورد", "format-color-fill", kCabin, View::kDashboard, "dashboard's top"},
    {"Lightdashbord", "نور داشبورد", "led-on", kCabin, View::kDashboard, "dashboard's face"},
    {"Itemsincar", "آویز آینه", "ornament", kCabin, View::kDashboard, "under the inside mirror"},
    {"mugs", "لیوان و فلاسک", "coffee", kCabin, View::kDashboard, "on the dashboard, right of the middle"},
    {"Flowerpot", "گلدان", "flower", kCabin, View::kDashboard, "on the dashboard, far right"},
    {"Monitorcamera", "دوربین دنده عقب", "monitor", kCabin, View::kDashboard, "on the dashboard, in the middle"},
    {"Screems", "نمایشگر", "tablet", kCabin, View::kDashboard, "before the passenger"},
    {"SCeiling", "سقف داخل", "star", kCabin, View::kCeiling, "ceiling"},
    {"Bar", "رول بار", "vector-square", kCabin, View::kCeiling, "along the pillars, inside"},

    {"Doorbarchasbs", "برچسب در", "sticker", kStickers, View::kSide, "front doors"},
    {"Lip", "زه برچسب در", "minus", kStickers, View::kSide, "under the door stickers"},
    {"Baraaz", "برچسب بدنه", "brush", kStickers, View::kSide, "along both sides"},
    {"Caposd", "طرح کاپوت", "image-area", kStickers, View::kHood, "the hood's paint"},
    {"Barefu", "طرح سقف", "image-filter-hdr", kStickers, View::kRoof, "the roof's paint"},
    {"Backbarchasbs", "برچسب عقب", "tag", kStickers, View::kRear, "rear bumper's paint"},
    {"Textlogotruck", "نوشته کامیونی", "format-text", kStickers, View::kHood, "across the hood's nose"},
    {"Logoart", "لوگو", "seal", kStickers, View::kSide, "sides of the rear wings"},
    {"Logs", "نشان دماغه", "crown", kStickers, View::kHood, "tip of the nose"},
    {"Armmnue", "آرم جلو", "hexagon", kStickers, View::kFront, "middle of the grille"},
    {"Arm", "آرم عقب", "alphabetical", kStickers, View::kRear, "tail panel, on the right"},
    {"Flagfendrss", "پرچم گلگیر", "flag", kStickers, View::kFront, "front corners"},
    {"FlagHood", "پرچم کاپوت", "flag-variant", kStickers, View::kHood, "spread over the hood"},
    {"FlagRoof", "پرچم سقف", "flag-triangle", kStickers, View::kWide, "rear corners of the roof"},

    {"Sandrof", "فرم بدنه", "car-connected", kKits, View::kWhole, "roof and tail as a whole"},
    {"Forklift", "جام لودر و لیفتراک", "worker", kKits, View::kWide, "far ahead of the nose"},
    {"Launchtank", "تانک و موشک انداز", "target", kKits, View::kWide, "turntable on the roof"},
    {"Jet", "موتور جت", "rocket", kKits, View::kWide, "over the rear wings"},
    {"Aircarss", "ماشین پرنده", "airplane", kKits, View::kWide, "out from both sides"},
    {"Policesa", "کیت پلیس", "security", kKits, View::kWhole, "police livery"},
    {"TruckCode", "کیت کامیونی", "truck", kKits, View::kRearWindow, "stacks and rail behind the cabin"},
    {"Offroad", "کیت آفرود", "terrain", kKits, View::kWhole, "snorkel, winch and spare wheel"},
    {"McQueen", "ماشین کارتونی", "emoticon", kKits, View::kWhole, "an animal's ears, snout and tail"},
    {"Homecars", "خانه سیار", "home", kKits, View::kWide, "a cabin over roof and trunk"},
    {"Tiretrilrme", "تریلر و لاستیک تریلر", "truck-delivery", kKits, View::kTrailer, "on the hitch"},
    {"Armytrilers", "تریلر ارتشی", "radioactive", kKits, View::kTrailer, "on the hitch, or behind the trailer"},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and keeps the
// order of the rows above.
std::span<const Accessory> accessories() { return kAccessories; }

// Searches the table from the top and gives a reference into it, which stays valid for the whole
// run. An unknown name throws instead of giving an empty entry, so a caller such as item_portrait
// can read the view without a check. A selector that is added to the game's table therefore needs
// a row here too before its items can be pictured.
const Accessory& accessory(std::string_view name) {
  const auto found = std::ranges::find(kAccessories, name, &Accessory::name);
  // Must come before the dereference below, since the end of the table is not a row. The name is
  // copied into a string because a string_view cannot be joined to a literal with "+".
  if (found == std::end(kAccessories)) throw std::invalid_argument("no accessory is named " + std::string(name));
  return *found;
}

// Tries three sources in turn: the exceptions, then the first item that shows no slot, then item
// 1. add_accessories passes the result to the row's slots_of and shows those slots on a new car,
// so a change here changes how every new car looks. Items are counted from 1 in the search, but
// the exceptions can also give 0, as for "Lip" and "Music", so a caller must not take the result
// for an item between 1 and the row's count.
int stock_item(std::string_view selector) {
  // An entry here wins over the search below, whatever the row says: "Barhighe" gives 160 without
  // its row being looked at. The numbers have to be kept in step with the selector table by hand,
  // because nothing here compares them with it. The map is built once, on the first call.
  static const std::map<std::string_view, int> exceptions{
      {"Barhighe", 160}, {"BacklightChenchers", 25}, {"Caposd", 1}, {"FrontlightChenchers", 24}, {"Lip", 0},
      {"Music", 0},      {"Religious", 22}};
  if (exceptions.contains(selector)) return exceptions.at(selector);
  const game::SelectorRow& row = game::selector_row(selector);
  // The test for ":-" does not depend on the item, so a row without it skips the loop altogether.
  // In the other rows the lowest item without slots is taken, as it leaves the car bare there: if
  // items 1 and 2 show slots and items 3 and 5 show none, the answer is 3.
  for (int item = 1; item <= row.items && row.shows.find(":-") != std::string_view::npos; ++item) {
    if (row.slots_of(item).empty()) return item;
  }
  // Reached by rows without ":-", by rows in which every item shows some slot, and by rows with no
  // items. Item 1 may therefore put something on the car, unlike an item found by the loop.
  return 1;
}

// Finds the first other row, in table order, that has the same key. With two rows on a key, each
// is the other's partner. With three, A, B and C, the answer for A is B, but for both B and C it
// is A, so the pairing is mutual only while no more than two selectors share a key.
std::string_view partner_of(std::string_view selector) {
  const std::string_view key = game::selector_row(selector).key;
  for (const game::SelectorRow& row : game::selector_table()) {
    // Rows with an empty key are not partners of each other; without that test, each of them would
    // be paired with some unrelated row that has no key either. The comparison of names keeps a
    // selector from being its own partner.
    if (!key.empty() && row.key == key && row.name != selector) return row.name;
  }
  // An empty name stands for no partner, so a caller has to test for it before looking the name
  // up: accessory() would throw on it.
  return {};
}

// Only a few items have a label of their own, and the rest give an empty view, which a caller must
// be ready for. "Sandrof" has labels for items 1 to 5, so item 3 gives its text and item 6 gives
// nothing. An unknown selector gives the same empty answer and does not throw, unlike accessory().
std::string_view item_label(std::string_view selector, int item) {
  // The key is the selector together with the item's number, so one selector can have several
  // entries, and one text can serve several items, as it does for "Caposd" 3, "Barefu" 3 and
  // "Religious" 23. Each pair may stand here only once, since the map keeps a single entry for it.
  // When a selector's items are renumbered, its numbers here and in stock_item must follow.
  static const std::map<std::pair<std::string_view, int>, std::string_view> labels{
      {{"Aine", 1}, "آینه فابریک ماشین"}, {{"Aine", 3}, "آینه قرمز"},     {{"Aine", 10}, "آینه هم رنگ بدنه"},
      {{"Forklift", 2}, "جام لودر"},      {{"Forklift", 3}, "لیفتراک"},   {{"Launchtank", 2}, "تانک شدن سقف ماشین"},
      {{"Aircarss", 2}, "بال جت"},        {{"Aircarss", 3}, "بال ملخی"},  {{"Spoiler_Car", 10}, "ترمز هوایی"},
      {{"Sandrof", 1}, "سواری"},          {{"Sandrof", 2}, "کروک"},       {{"Sandrof", 3}, "وانت"},
      {{"Sandrof", 4}, "وانت چادری"},     {{"Sandrof", 5}, "چادری سفری"}, {{"Caposd", 3}, "عکس خودت"},
      {{"Barefu", 3}, "عکس خودت"},        {{"Religious", 23}, "عکس خودت"}};
  const auto found = labels.find({selector, item});
  // The view that is returned points at a string literal and not into the map's own storage, so a
  // caller may keep it.
  return found == labels.end() ? std::string_view() : found->second;
}

}  // namespace content
