#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/object.h"

namespace kelmar {

class HordeMode;
class NetworkView;

/// The timed events of one game, the same on every peer. It outlives its scene until a newer one replaces it or the
/// player returns to the shelter, so `instance` is empty while the shelter loads.
///
/// What only the master does, every peer notes as due: a new master then does whatever it has not seen happen.
class GameEventManager final : public Component {
public:
    static inline Ref<GameEventManager> instance;

    GameEventManager();
    ~GameEventManager() override;

    void OnCreate() override;

    /// Shows `text` with the seconds left, once a second, and then runs `action`. Start it on any component.
    static Routine CountdownCoroutine(int countdownTimer, Action action, std::string text, std::string soundNameClip);
    static void ShowHideCountDown(bool state);

    /// On each peer, once its avatar has equipped what it brought.
    void StartCountDown();
    /// After `waitTime` seconds.
    void RequestAirDrop(int waitTime);
    void InitRadiation(std::string startPoint);
    void InitHordeMode();
    void SetRoundParameters(int round, int killsTarget);
    void InstantiatePlayerDropCrate(const std::string& itemsInContainer, Vec3 spawnPosition);

    /// Null outside a horde game.
    std::unique_ptr<HordeMode> hordeMode;
    /// Where the horde gathers: the last air drop that this peer placed.
    Vec3 nextAirDropLandingPos{0};

private:
    void DoWhatIsDue();
    Routine Emission(std::string startPoint);

    void RPC_StartCountDown();
    void RPC_InitRadiation(const std::string& startPoint);
    void RPC_SetRoundParameters(int round, int killsTarget);
    void RPC_InstantiatePlayerDropCrate(const std::string& itemsInContainer, Vec3 spawnPosition, int actorNumber);

    Ref<NetworkView> PV;
    bool isCountDownDue = false;
    bool hasCountDownStarted = false;
    bool isAirDropDue = false;
    std::optional<std::string> dueRadiationStart;
    bool hasEmissionStarted = false;
};

} // namespace kelmar
