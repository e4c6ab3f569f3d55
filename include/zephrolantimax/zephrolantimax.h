#pragma once

// The Zephrolantimax library: telephone-traffic engineering at any scale.
// models.h holds the traffic models, staffing.h the staffing of a contact
// centre, bandwidth.h what a call takes on the network, errors.h what they
// throw.

#include "zephrolantimax/bandwidth.h"
#include "zephrolantimax/errors.h"
#include "zephrolantimax/models.h"
#include "zephrolantimax/staffing.h"
#include "zephrolantimax/version.h"
