#pragma once
// What the design dialogs share: a step whose error is ignored; with the fields of the data
// windows (captions, refused fields, number keys).

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "platform/errors/errors.h"

#include <cstddef>
