// The one door through which the analysis reaches up into this layer: a dragon has no status until the owl
// and the semeai reader have spoken. Only engine/analysis/dragons/status.cpp includes it.
#pragma once

#include "engine/life/owl.h"
#include "engine/life/semeai.h"
