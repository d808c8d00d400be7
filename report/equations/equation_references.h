#pragma once
// The code equation or section cited beside each basis line of the reports, by edition of
// ACI 318 Appendix D, and the equation numbers a result page cites from the same table so that
// the page and the reports never disagree. Plain C++ and header only: the result pages use it
// without linking the report component.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// Every equation or section the reports cite.
enum class Equation {
    PsiEcN,            // psi ec,N
    PsiEdN,            // psi ed,N
    PsiCN,             // psi c,N
    PsiCP,             // psi c,P
    PsiEcV,            // psi ec,V
    PsiEdV,            // psi ed,V
    PsiCV,             // psi c,V
    PsiCpN,            // psi cp,N
    PsiHV,             // psi h,V
    Hef,               // effective embedment depth
    ANco,              // projected area of one anchor in tension
    ANc,               // projected area of the group in tension
    ShearEdgeDistance, // edge distances in shear
    AVco,              // projected area of one anchor in shear
    AVc,               // projected area of the group in shear
    Ns,                // steel strength in tension of one anchor
    Nb,                // basic breakout strength in tension
    Np,                // pullout strength of one anchor
    Nsb,               // side-face blowout strength of one anchor
    Vs,                // steel strength in shear of one anchor
    Vb,                // breakout strength in shear of one anchor
    Vcp,               // pryout strength of one anchor
    GroupNs,           // steel strength in tension of the group
    Ncbg,              // breakout strength in tension of the group
    Npn,               // pullout strength of the group
    Nsbg,              // side-face blowout strength of the group
    GroupVs,           // steel strength in shear of the group
    Vcbg,              // breakout strength in shear of the group
    GroupVcp,          // pryout strength of the group
    Ncb,               // breakout strength in tension of one anchor (cited by the result pages)
};
inline constexpr std::size_t EquationCount = static_cast<std::size_t>(Equation::Ncb) + 1;

inline constexpr const char* Aci2002Edition = "ACI 318 - 2002";
inline constexpr const char* Aci2005Edition = "ACI 318 - 2005";
inline constexpr const char* Aci2008Edition = "ACI 318 - 2008";

// The references by equation under the 2005 and the 2002 editions; 2008 differs from 2005 only
// where equationReference says.
inline constexpr std::array<const char*, EquationCount> Aci2005References = {
    "(D-9)",                    // psi ec,N
    "(D-10)/(D-11)",            // psi ed,N
    "(D.5.2.6)",                // psi c,N
    "(D.5.3.6)",                // psi c,P
    "(D-26)",                   // psi ec,V
    "(D-27)/(D-28)",            // psi ed,V
    "(D.6.2.7)",                // psi c,V
    "(D-12)/(D-13)",            // psi cp,N
    "",                         // psi h,V
    "(D.5.2.3)",                // hef
    "(D-6)",                    // ANco
    "(D.5.2.1)",                // ANc
    "(D.6.2.4)",                // edge distance in shear
    "(D-23)",                   // AVco
    "(D.6.2.1)",                // AVc
    "(D-3)",                    // Ns
    "(D-7) / (D-8)",            // Nb
    "(D-14) / (D-15) / (D-16)", // Np
    "(D-17)",                   // Nsb
    "(D-19) / (D-20)",          // Vs
    "(D-21)",                   // Vb
    "(D-29)",                   // Vcp
    "(D-3)",                    // Ns of the group
    "(D-5)",                    // Ncbg
    "(D-14)",                   // Npn
    "(D-18)",                   // Nsbg
    "(D-19) / (D-20)",          // Vs of the group
    "(D-22)",                   // Vcbg
    "(D-30)",                   // Vcp of the group
    "(D-4)",                    // Ncb
};
inline constexpr std::array<const char*, EquationCount> Aci2002References = {
    "(D-9)",
    "(D-10)/(D-11)",
    "(D.5.2.6)",
    "(D.5.3.6)",
    "(D-25)",
    "(D-26)/(D-27)",
    "(D.6.2.7)",
    nullptr, // psi cp,N
    "",
    "(D.5.2.3)",
    "(D-6)",
    "(D.5.2.1)",
    "(D.6.2.4)",
    "(D-22)",
    "(D.6.2.1)",
    "(D-3)",
    "(D-7) / (D-8)",
    "(D-13) / (D-14)",
    "(D-15) / (D.5.4.1)",
    "(D-17) / (D-18) / (D-19)",
    "(D-21) / (D-22)",
    "(D-28)",
    "(D-3)",
    "(D-5)",
    "(D-12)",
    "(D-16)",
    "(D-17) / (D-18) / (D-19)",
    "(D-21)",
    "(D-28)",
    "(D-4)",
};

// The reference of an equation under an edition, as printed ("(D-19) / (D-20)"; a factor's
// without spaces, "(D-10)/(D-11)", to fit its column beside a user-value mark). Nothing for an
// edition that is not one of the three (matched exactly) and for psi cp,N under 2002, which the
// reports do not print.
inline std::optional<std::string> equationReference(const std::string& edition, Equation e) {
    const auto at = static_cast<std::size_t>(e);
    if (edition == Aci2008Edition) {
        // 2008 added the member thickness factor psi h,V (D-29) and renumbered after it.
        switch (e) {
        case Equation::PsiHV:
            return "(D-29)";
        case Equation::Vcp:
            return "(D-30)";
        case Equation::GroupVcp:
            return "(D-31)";
        default:
            return Aci2005References[at];
        }
    }
    if (edition == Aci2005Edition)
        return Aci2005References[at];
    if (edition == Aci2002Edition && Aci2002References[at])
        return Aci2002References[at];
    return std::nullopt;
}

// The equation numbers of the references, in order and each once ("(D-19) / (D-20)" and
// "(D-20)" give D-19 and D-20); section numbers such as "(D.5.4.1)" are left out.
inline std::vector<std::string> equationNumbers(const std::vector<std::string>& references) {
    std::vector<std::string> numbers;
    for (const std::string& reference : references) {
        std::size_t at = 0;
        while ((at = reference.find("D-", at)) != std::string::npos) {
            std::size_t end = at + 2;
            while (end < reference.size() && reference[end] >= '0' && reference[end] <= '9')
                ++end;
            const std::string number = reference.substr(at, end - at);
            if (end > at + 2 && std::find(numbers.begin(), numbers.end(), number) == numbers.end())
                numbers.push_back(number);
            at = end;
        }
    }
    return numbers;
}

// The references of an edition's equations indexed by equation: what a report prints in its
// equations column.
class EquationReferenceTable {
public:
    std::string& operator[](Equation e) { return texts_[static_cast<std::size_t>(e)]; }
    const std::string& operator[](Equation e) const { return texts_[static_cast<std::size_t>(e)]; }

private:
    std::array<std::string, EquationCount> texts_{};
};

} // namespace vantrel
