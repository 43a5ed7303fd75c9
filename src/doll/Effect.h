// The tap effect: a small burst where the player touches the stage, restarted on each press.
// On the game scene, over the stage. Rule: it keeps its own depth.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

class Effect : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::ParticleSystem> effect2;
  engine::Ref<engine::Camera> cam;
  engine::Vector3 _mousePos{};

  void Start() override {
    _mousePos = transform().localPosition;
    if (engine::ParticleSystem* first = effect.get()) first->stopAction = engine::ParticleSystem::StopAction::Disable;
  }
  void Update() override {
    if (!engine::Input::GetPointerDown(0)) return;
    engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
    if (!camera) return;
    engine::Vector2 world = camera->ReferenceToWorld(engine::Input::PointerPosition(0));
    _mousePos = {world.x, world.y, transform().localPosition.z};
    transform().localPosition = _mousePos;
    if (engine::ParticleSystem* second = effect2.get()) second->sceneObject().SetActive(true);
    if (engine::ParticleSystem* first = effect.get()) {
      first->sceneObject().SetActive(true);
      first->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
      first->Play();
    }
  }
};
