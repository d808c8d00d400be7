#pragma once
// Shared fixtures of the plan-geometry tests: a recorder of reported errors and a few members.

#include "app/data/error_reporting.h"
#include "tests/support/fake_shell.h"
#include "app/data/project_data.h"

#include <string>
#include <vector>

namespace geometry_fixtures {

// Collects what reaches the common error reporter while it lives.
using RecordedErrors = testsupport::FakeShell;

// Cover 1.5, tie 0.5 and bar 1.0 put the bar centres d = 2.5 in from every face.
inline void setBars(kelvarin::ReinforcementRecord& r, float cover = 1.5f, float tie = 0.5f,
                    float bar = 1.0f) {
    r.ClearCover = cover;
    r.TieBarDiameter = tie;
    r.LongBarDiameter = bar;
}

inline kelvarin::AnchorStruct rectangularMember(float width, float length) {
    kelvarin::AnchorStruct a;
    a.Concrete.MemberShape = 0;
    a.Concrete.Width = width;
    a.Concrete.Length = length;
    setBars(a.Reinforcement);
    return a;
}

inline kelvarin::AnchorStruct circularMember(float diameter) {
    kelvarin::AnchorStruct a;
    a.Concrete.MemberShape = 1;
    a.Concrete.Diameter = diameter;
    setBars(a.Reinforcement);
    return a;
}

inline kelvarin::AnchorStruct octagonalMember(float side) {
    kelvarin::AnchorStruct a;
    a.Concrete.MemberShape = 2;
    a.Concrete.OctSideLength = side;
    setBars(a.Reinforcement);
    return a;
}

inline kelvarin::MemberRecord memberOfType(const std::string& type) {
    kelvarin::MemberRecord m;
    m.MemberType = type;
    return m;
}

} // namespace geometry_fixtures
