#pragma once
// Helpers for the tension tests: anchors of each kind and a bonded product, added to the small
// engine model of the run's tests, and the design run.

#include "engine/model/post_installed.h"
#include "engine/model/strength_reduction.h"
#include "engine/run/tension_run.h"
#include "run_model.h"

namespace grendolt::testing {

// 3/4 in steel: futa 58 ksi, Ase 0.334 sq in, so Nsa = 19.372 kips.
inline cAnchor& castInAnchor(RunModel& model, std::int16_t id, float x, float z, float hef,
                             cvAnchorType type, bool tension = true, float hookLength = 0) {
    return *model.group().Add(id, x, z, 58, 36, 1, 10, "F1554", 0.334f, cvInstallMethod::CastIn,
                              hookLength, tension, true, hef, 0.75f, 0.5f, type);
}

// A post-installed anchor of 1/2 in (futa 58 ksi, Ase 0.142 sq in).
inline cAnchor& postInstalledAnchor(RunModel& model, std::int16_t id, float x, float z, float hef,
                                    cvAnchorType type) {
    return *model.group().Add(id, x, z, 58, 36, 1, 13, "A193", 0.142f,
                              cvInstallMethod::PostInstalled, 0, true, true, hef, 0.5f, 0, type);
}

// An adhesive product: tau_uncr 1.45 ksi (scr,Na = 20 x 0.5 x sqrt(1450/1450) = 10 in for
// da = 0.5), tau_cr 0.8 ksi, seismic tau 0.6 ksi, kc 17, cac = 2 hef; steel from Ase futa.
inline clsPostInstalledAnchors& bondedProduct(RunModel& model) {
    auto& product = *model.main.PostInstalledAnchorProperties();
    product.UncrackedBondStrength = 1.45f;
    product.PullOutStrength = 0.8f;
    product.SeismicTensionPullOutStrength = 0.6f; // its own seismic bond stress
    product.ConsiderSeismicTensilePullOutStrength = true;
    product.EffectivenessFactorK = 17;
    product.CriticalEdgeDistanceCacMultiplier = 2;
    product.ComputeTensileSteelStrength = true;
    product.ComputeShearSteelStrength = true;
    return product;
}

// The design run through the group's public entry.
inline void runTension(RunModel& model) {
    model.compute();
}

inline cAnchorCapacity& groupCapacity(RunModel& model, long position) {
    return *model.resolved().Item(position)->GroupCapacity;
}

} // namespace grendolt::testing
