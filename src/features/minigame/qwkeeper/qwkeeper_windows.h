#pragma once

#include "gui/qwkeeper_ids.h"
