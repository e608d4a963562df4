#pragma once
// Shots per weapon class, reloads and the other handling noises, the knife, grenades and
// explosions.
#include "Signal.h"

namespace vq::synth {

Signal HandGunShot();
Signal SubMachineGunShot();
Signal RifleShot();
Signal ShotgunShot();
Signal SniperShot();
Signal MachineGunShot();
Signal GrenadeLauncherShot();
Signal RocketLauncherShot();

Signal MagazineOut();
Signal MagazineIn();
Signal SlideRack();
Signal ShellInsert();
Signal ShotgunPump();
Signal RocketLoad();
Signal EmptyClick();
Signal WeaponDraw();
Signal SniperZoom();

Signal KnifeSwing();
Signal KnifeHit();
Signal GrenadePin();
Signal GrenadeThrow();
Signal GrenadeBounce();
Signal Explosion();
Signal BulletImpact();

}  // namespace vq::synth
