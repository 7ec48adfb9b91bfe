// Every control model in one include.
#pragma once

#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/menu_item.h"
#include "platform/static_controls.h"
#include "platform/text_box.h"
