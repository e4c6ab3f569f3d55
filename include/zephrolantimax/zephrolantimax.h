#pragma once

// The Zephrolantimax library: telephone-traffic engineering at any scale.
// models.h holds the traffic models, errors.h what they throw.

#include "zephrolantimax/errors.h"
#include "zephrolantimax/models.h"
#include "zephrolantimax/version.h"
