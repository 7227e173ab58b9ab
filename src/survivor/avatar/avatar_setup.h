#pragma once

#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/relay/network_view.h"

namespace kelmar {

class ActiveWeapon;
class CameraController;
class Cosmetics;
class Handler;
class PlayerAnimator;
class PlayerSync;
class WeaponAiming;
class WeaponShooting;

/// Assembles an avatar on its first frame: the local survivor, or the copy of another peer's. The references to its
/// parts are empty until then.
class AvatarSetup final : public Component, public IRelayInstantiated {
public:
    using OnAvatarSet = Event<>;

    static constexpr char AVATAR_PATH[] = "RelayPrefabs/PlayerAvatar";
    static constexpr char MODEL_PATH[] = "Human/Model/Human_base";
    /// Metres from the soles up to the avatar's origin.
    static constexpr float ORIGIN_HEIGHT = 0.92f;

    /// The local survivor's; empty before it is assembled and after its death.
    static Ref<AvatarSetup> Mine();

    AvatarSetup();
    ~AvatarSetup() override;

    /// Behind the loading screen, equips what was carried here; then starts the match's countdown.
    Routine DelayEquipBufferLoot();
    void EquipBufferLoot();
    void ResetCosmetics();

    void OnRelayInstantiate(const InstantiateInfo& info) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<NetworkView> PV;
    /// Raised once, when it is assembled and dressed.
    OnAvatarSet onAvatarSetCallback;
    /// The model.
    Ref<Object> myCharacter;
    Ref<Object> playerNameTagObj;
    std::unique_ptr<kelmar::Cosmetics> Cosmetics;
    /// The equipment string that it wears.
    std::string cosmetics;

    std::unique_ptr<kelmar::PlayerAnimator> PlayerAnimator;
    Ref<kelmar::ActiveWeapon> ActiveWeapon;
    Ref<kelmar::WeaponAiming> WeaponAiming;
    /// The weapon in hand, or the one last held.
    Ref<kelmar::WeaponShooting> WeaponShooting;
    /// Empty outside relay games.
    Ref<kelmar::PlayerSync> PlayerSync;
    // Empty on a remote copy.
    Ref<kelmar::CameraController> CameraController;
    Ref<kelmar::Handler> Handler;

private:
    void AddCharacter();
    void BindCameraController();
    void SetUpLocal();
    void SetUpRemoteCopy();
    void SetPlayerNameTag(const std::string& playerName);
};

} // namespace kelmar
