#pragma once
// Main: the engine's facade. Creating one gives the calling thread a fresh engine model; its
// properties hand in and give out the model's top-level objects. A write replaces the shared
// object for every holder of any Main (Reinforcement and AppliedLoads belong to this Main alone).

#include <cstdint>
#include <memory>

namespace grendolt {

class collAnchors;
class cConcrete;
class cGeometry;
class cReinforcement;
class collLoads;
class clsPostInstalledAnchors;
class clsStrengthReductionFactors;

class Main {
public:
    Main();
    // Empties the engine model, but only when it is still the one this Main made: a model that a
    // newer Main has put in place stays for its holders.
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // The resolved ultimate combinations with their group results after a run.
    std::shared_ptr<collLoads> ResolvedUltimateLoads() const;
    // Always the empty collection this Main made.
    std::shared_ptr<collLoads> ResolvedAllowableLoads() const;
    std::shared_ptr<clsPostInstalledAnchors> PostInstalledAnchorProperties() const;
    void setPostInstalledAnchorProperties(std::shared_ptr<clsPostInstalledAnchors> value);
    std::shared_ptr<clsStrengthReductionFactors> StrengthReductionFactors() const;
    void setStrengthReductionFactors(std::shared_ptr<clsStrengthReductionFactors> value);
    // The unfactored (service) combinations.
    std::shared_ptr<collLoads> AllowableLoads() const;
    void setAllowableLoads(std::shared_ptr<collLoads> value);
    std::shared_ptr<collAnchors> Anchors() const;
    void setAnchors(std::shared_ptr<collAnchors> value);
    // The load cases; filled and read by the callers only.
    std::shared_ptr<collLoads> AppliedLoads;
    std::shared_ptr<cConcrete> Concrete() const;
    void setConcrete(std::shared_ptr<cConcrete> value);
    std::shared_ptr<cGeometry> Geometry() const;
    void setGeometry(std::shared_ptr<cGeometry> value);
    // Carried for the callers; no engine procedure reads it.
    std::shared_ptr<cReinforcement> Reinforcement;
    // The factored combinations, the input of the run.
    std::shared_ptr<collLoads> UltimateLoads() const;
    void setUltimateLoads(std::shared_ptr<collLoads> value);

private:
    std::uint64_t modelId_;
};

} // namespace grendolt
