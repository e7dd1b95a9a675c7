// Every window of the game and the variable that holds it, for the handlers that show another window.
#pragma once

#include "settings/Unit7.h"
#include "shell/Unit10.h"
#include "shell/Unit11.h"
#include "shell/Unit2.h"
#include "shell/Unit8.h"
#include "shell/Unit9.h"
#include "ui/Unit1.h"
