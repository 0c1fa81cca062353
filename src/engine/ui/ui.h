#pragma once

// Every widget, for code that builds screens. Rules include only the ones that they use.
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/color_picker.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/unicode.h"
