#pragma once
// Component singletons. SigletonManager<T>::Instance() creates a persistent
// object named after T (T::kObjectName) carrying a T when none exists yet;
// Singleton<T>::Instance() never creates one: the first T that wakes is it.
// A second T destroys its own object. T names its object with
//   static constexpr const char* kObjectName = "ResMgr";

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "startup/ClientApp.h"

namespace com::oru::core {

template <class T>
class SigletonManager : public platform::Component {
public:
    static T* Instance() {
        if (!_instance) {
            platform::App* app = clientApp();
            if (!app) return nullptr;
            platform::Node& n = app->scene().createRoot(T::kObjectName);
            n.setPersistent(true);
            n.template addComponent<T>();
        }
        return _instance;
    }
    static void setInstance(T* instance) { _instance = instance; }
    static bool IsActive() { return _instance != nullptr; }

protected:
    virtual void _OnAwake() {}
    virtual void _OnDestroy() {}

    void awake() override {
        if (_instance && _instance != this) {
            node().destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        _OnAwake();
    }
    void onDestroy() override {
        if (_instance == this) {
            _OnDestroy();
            _instance = nullptr;
        }
    }

private:
    static inline T* _instance = nullptr;
};

template <class T>
class Singleton : public platform::Component {
public:
    static T* Instance() { return s_instance; }

protected:
    virtual void _OnAwake() {}
    virtual void _OnDestroy() {}

    void awake() override {
        if (s_instance && s_instance != this) {
            node().destroy();
            return;
        }
        s_instance = static_cast<T*>(this);
        _OnAwake();
    }
    void onDestroy() override {
        if (s_instance == this) {
            _OnDestroy();
            s_instance = nullptr;
        }
    }

private:
    static inline T* s_instance = nullptr;
};

// Plain and component holders of one piece of data.
template <class T>
class ThriftClass {
public:
    T _Data{};
};

template <class T>
class ThriftComponent : public platform::Component {
public:
    T _Data{};
};

}  // namespace com::oru::core
