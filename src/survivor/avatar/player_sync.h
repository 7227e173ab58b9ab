#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/relay/relay_stream.h"

namespace kelmar {

class AvatarSetup;
class NetworkView;

/// Keeps the remote copies of an avatar doing what their owner does: walking, aiming, shooting, reloading, striking
/// and throwing. Offline avatars have none.
class PlayerSync final : public Component, public IRelayObservable {
public:
    /// Once the avatar is assembled.
    void Init();

    // For the owner: each is repeated on the other peers.
    /// `animationNum` is 1 or 2.
    void MeleeAttack(int animationNum);
    void ThrowObject();
    void ShowParticleEffect(Vec3 point, Vec3 normal, const std::string& tag);

    void OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) override;
    void OnFrame() override;

    // The stream, in its order. The owner's controller writes them.
    float PosX = 0;
    float PosY = 0;
    /// In the world.
    Vec3 lookAtTargetPos{0};
    bool isAiming = false;

private:
    void DeclareCalls();
    void WeaponChanged();
    void ShootCallBack();
    void GroundTriggerCallBack();
    void ReloadCallBack();

    void RPC_Shoot();
    void RPC_GroundTrigger();
    void RPC_Reload();
    void RPC_MeleeAttack(int animationNum);
    void RPC_ThrowObject();
    void RPC_ShowParticleEffect(Vec3 point, Vec3 normal, const std::string& tag);

    Ref<NetworkView> PV;
    Ref<AvatarSetup> avatarSetup;
};

} // namespace kelmar
