#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

namespace zentrix {

class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Init() {}
    virtual void Active() {}
    virtual void Release() = 0;
};

// Keeps what lives for the whole run, until Release.
class GlobalObjectManager {
public:
    static void Retain(std::unique_ptr<IGlobalObject> object);
    // Also keeps the object across scene loads.
    static void Retain(SceneObject& object);
    static void Release();
    // Frees the pictures; those that are still drawn come back by themselves.
    static void ResourcesCleanUp();

private:
    static inline std::vector<std::unique_ptr<IGlobalObject>> globalObjects_;
    static inline std::vector<Handle<SceneObject>> gameObjects_;
};

// A singleton that is no scene object, made on first use.
template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (!instance_) {
            auto object = std::make_unique<T>();
            instance_ = object.get();
            instance_->Init();
            GlobalObjectManager::Retain(std::move(object));
        }
        return *instance_;
    }

    void Release() override { instance_ = nullptr; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace zentrix
