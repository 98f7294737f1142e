#pragma once
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Every object alive in the current scene, in creation order, and the frame steps.
class Scene {
public:
    explicit Scene(Clock& clock) : clock_(clock), scheduler_(clock) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    // An object whose components never wake or step: for reading a template's
    // record without running it.
    GameObject& createInert(const std::string& name);
    // The template builds the object; every component's creation step has run
    // by the time this returns.
    GameObject& instantiate(const Template& t, Vec2 position, float rotation = 0, GameObject* parent = nullptr);

    // Takes effect at the end of the frame (children too).
    void destroy(GameObject& obj);
    void destroy(GameObject& obj, float seconds);

    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    GameObject* findByName(const std::string& name) const;
    // The first live object holding a T, in creation order. A component class is
    // looked up in the scene's list of the objects holding one, not in every object.
    template <class T>
    T* findObjectOfType() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            for (GameObject* o : objectsWith<T>())
                if (!o->destroyed())
                    if (auto* t = o->getComponent<T>()) return t;
        } else {
            for (auto& o : objects_)
                if (!o->destroyed())
                    if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every T of the live objects, in creation order and each object's component order.
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        if constexpr (std::is_base_of_v<Component, T>) {
            for (GameObject* o : objectsWith<T>())
                if (!o->destroyed())
                    for (auto& c : o->components())
                        if (GameObject::isA<T>(*c)) out.push_back(static_cast<T*>(c.get()));
        } else {
            for (auto& o : objects_)
                if (!o->destroyed())
                    for (auto& c : o->components())
                        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    // The live and dead-this-frame objects holding a T, in creation order, kept as
    // components come and go (the first call walks the scene once).
    template <class T>
    const std::vector<GameObject*>& objectsWith() const {
        const uint32_t id = componentTypeId<T>();
        if (id >= trackedIndex_.size()) trackedIndex_.resize(id + 1, -1);
        if (trackedIndex_[id] < 0) {
            trackedIndex_[id] = int(tracked_.size());
            tracked_.push_back({[](const GameObject& o, Component& c) { return o.isA<T>(c); }, {}});
            for (auto& o : objects_)
                if (o->getComponent<T>()) tracked_.back().objects.push_back(o.get());
        }
        return tracked_[size_t(trackedIndex_[id])].objects;
    }

    // Runs this component's start ahead of every other pending start on the next
    // start step, whatever the creation order (a controller others read in theirs).
    void startFirst(Component& c);

    // One frame: start steps, frame steps, delayed calls, routines, late
    // components, then destruction.
    void step();
    void flushDestroyed();
    // Destroys everything except persistent objects (a scene change).
    void clear();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    Scheduler& scheduler() { return scheduler_; }
    Clock& clock() const { return clock_; }

private:
    friend class GameObject;
    // A component was added: its object joins the pending starts, and the frame
    // steps of its phase when the class has one.
    void noteComponent(GameObject& obj, Component& c);
    // Puts an object into a list kept in creation order, moving a running walk's
    // cursor past it when it lands at or before the cursor.
    static void insertInOrder(std::vector<GameObject*>& list, GameObject& o, bool running, size_t& cursor);
    // Puts an object on the start list in creation order.
    void enlistStart(GameObject& obj);
    // An object now shown (itself or by a new parent): what waits in it or under it
    // to start or to step goes back on those lists.
    void shown(GameObject& obj);
    void wakeShown(GameObject& obj);
    // Puts an object back on a frame step's list, in creation order.
    void enlistSteps(GameObject& obj, size_t phase);
    void forget(GameObject& obj);
    void mergeNewUpdates();
    void markDestroy(GameObject& obj);
    void runStarts();
    void runUpdates(Component::Phase phase);
    void runTimedDestroys();

    Clock& clock_;
    Scheduler scheduler_;
    // The frame visits only these, each in creation order: objects with a
    // component not yet started, and per phase objects with a component whose
    // class steps each frame (new ones join after the start step).
    std::vector<GameObject*> starts_;
    size_t startsCursor_ = 0;
    bool startsRunning_ = false;
    std::vector<GameObject*> updates_[2];
    std::vector<GameObject*> newUpdates_[2];
    // Where each step's walk stands while it runs: an object shown during it goes in
    // before or after that point, as its place in creation order says.
    size_t updatesCursor_[2] = {0, 0};
    bool updatesRunning_[2] = {false, false};
    struct Tracked {
        bool (*matches)(const GameObject&, Component&);
        std::vector<GameObject*> objects;
    };
    // A deque: a list handed out stays where it is when another type joins
    // (a lookup of a new type while a caller walks one). Kept by the const
    // lookups too: the lists only mirror the objects.
    mutable std::deque<Tracked> tracked_;
    mutable std::vector<int> trackedIndex_;
    bool anyPendingDestroy_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    struct TimedDestroy {
        Ref<GameObject> obj;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<Component>> firstStarts_;
    uint64_t nextId_ = 1;
};

} // namespace engine
