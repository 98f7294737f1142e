#include "engine/Scene.h"
#include "engine/Behaviour.h"
#include <algorithm>
#include <bit>

namespace engine {

Scene::~Scene() {
    for (auto& o : objects_)
        for (auto& c : o->components()) scheduler_.forget(c.get());
    // The objects go after this body; nothing needs to leave the lists one by one.
    for (auto& o : objects_) o->inStarts_ = o->inUpdates_[0] = o->inUpdates_[1] = false;
    // With tracked_ empty and the list flags false, a forget() call for one of these objects finds
    // nothing to erase.
    tracked_.clear();
}

// Ids grow by one per object and objects_ is append-only here, so id order and creation order are
// the same. The sorted lists rely on that.
GameObject& Scene::createObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& o = *objects_.back();
    o.id_ = nextId_++;
    if (parent) {
        o.setParent(parent);
        // Children made by a template wake together with it.
        o.constructing_ = parent->constructing_;
    }
    return o;
}

GameObject& Scene::createInert(const std::string& name) {
    // No parent is passed, so the object never enters the wake loop of an instantiate() call
    // through one. Children later created under it inherit constructing_.
    GameObject& o = createObject(name);
    o.constructing_ = true;
    o.active_ = false;
    return o;
}

GameObject& Scene::instantiate(const Template& t, Vec2 position, float rotation, GameObject* parent) {
    GameObject& o = createObject(t.name, parent);
    o.transform.setPosition(position);
    o.transform.localRotation = rotation;
    if (t.build) {
        // Set while build runs, so that children it creates under o copy the flag in
        // createObject(). The wake loop below clears it object by object.
        o.constructing_ = true;
        t.build(o);
        o.constructing_ = false;
    }
    // Wake the object, then its children depth first.
    std::vector<GameObject*> stack{&o};
    // The order is fixed before any awake() runs, since awake() may create or move children.
    // Children are pushed in reverse so the first is popped first: o with children A and B gives
    // o, A, B, and A's own children come before B.
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (auto it = g->transform.children().rbegin(); it != g->transform.children().rend(); ++it)
            stack.push_back(*it);
    }
    for (GameObject* g : order) {
        g->constructing_ = false;
        // Indexed, with the size read again each time, because awake() may add components to this
        // object and move the vector's storage.
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component* c = g->components()[i].get();
            if (!c->awoken_) {
                // Set before the call, so a nested pass over the same component cannot wake it
                // twice.
                c->awoken_ = true;
                c->awake();
            }
        }
    }
    return o;
}

// Only flags the object and its descendants; memory stays valid until flushDestroyed(), so code
// still running this frame may hold references to them.
void Scene::markDestroy(GameObject& obj) {
    obj.pendingDestroy_ = true;
    anyPendingDestroy_ = true;
    for (auto* c : obj.transform.children()) markDestroy(*c);
}

void Scene::destroy(GameObject& obj) { markDestroy(obj); }

void Scene::destroy(GameObject& obj, float seconds) { timedDestroys_.push_back({obj.self(), clock_.time() + seconds}); }

// With several matches the oldest object wins, as objects_ is in creation order. Inactive objects
// and those being destroyed are passed over.
GameObject* Scene::findWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* Scene::findByName(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Scene::startFirst(Component& c) { firstStarts_.emplace_back(&c, c.gameObject().life()); }

namespace {
size_t phaseIndex(Component::Phase p) { return p == Component::Phase::Game ? 0 : 1; }
bool idBefore(const GameObject* a, const GameObject* b) { return a->id() < b->id(); }
bool anyUnstarted(const GameObject& o) {
    for (auto& c : o.components())
        if (!c->started()) return true;
    return false;
}
} // namespace

void Scene::insertInOrder(std::vector<GameObject*>& list, GameObject& o, bool running, size_t& cursor) {
    // The newest object is the usual case.
    if (list.empty() || list.back()->id_ < o.id_) {
        list.push_back(&o);
        return;
    }
    // An older object: keep creation order; one the running walk has already passed
    // waits for the next one, as it would in a full walk.
    auto it = std::lower_bound(list.begin(), list.end(), &o, idBefore);
    const size_t at = size_t(it - list.begin());
    list.insert(it, &o);
    if (running && at <= cursor) ++cursor;
}

void Scene::enlistStart(GameObject& o) {
    o.startsWhenShown_ = false;
    if (o.inStarts_) return;
    o.inStarts_ = true;
    insertInOrder(starts_, o, startsRunning_, startsCursor_);
}

void Scene::shown(GameObject& o) {
    if (o.activeInHierarchy()) wakeShown(o);
}

void Scene::enlistSteps(GameObject& o, size_t p) {
    o.stepsWhenShown_[p] = false;
    if (o.inUpdates_[p]) return;
    o.inUpdates_[p] = true;
    insertInOrder(updates_[p], o, updatesRunning_[p], updatesCursor_[p]);
}

void Scene::wakeShown(GameObject& o) {
    if (!o.destroyed()) {
        if (o.startsWhenShown_) enlistStart(o);
        for (size_t p = 0; p < 2; ++p)
            if (o.stepsWhenShown_[p]) enlistSteps(o, p);
    }
    // A hidden child keeps what it holds.
    for (GameObject* ch : o.transform.children())
        if (ch->active_) wakeShown(*ch);
}

void Scene::noteComponent(GameObject& o, Component& c) {
    enlistStart(o);
    for (auto& t : tracked_)
        if (t.matches(o, c)) {
            auto it = std::lower_bound(t.objects.begin(), t.objects.end(), &o, idBefore);
            if (it == t.objects.end() || *it != &o) t.objects.insert(it, &o);
        }
    if (c.updates_) {
        const size_t p = phaseIndex(c.phase_);
        if (!o.inUpdates_[p]) {
            o.inUpdates_[p] = true;
            o.stepsWhenShown_[p] = false;
            newUpdates_[p].push_back(&o);
        }
    }
}

// Removes an object from every list that holds its raw pointer. The flags spare the search through
// lists it never joined.
void Scene::forget(GameObject& o) {
    if (o.inStarts_) std::erase(starts_, &o);
    for (size_t p = 0; p < 2; ++p)
        if (o.inUpdates_[p]) {
            std::erase(updates_[p], &o);
            std::erase(newUpdates_[p], &o);
        }
    o.inStarts_ = false;
    o.inUpdates_[0] = o.inUpdates_[1] = false;
    for (auto& t : tracked_) std::erase(t.objects, &o);
}

void Scene::mergeNewUpdates() {
    for (size_t p = 0; p < 2; ++p) {
        auto& fresh = newUpdates_[p];
        if (fresh.empty()) continue;
        auto& list = updates_[p];
        std::sort(fresh.begin(), fresh.end(), idBefore);
        const size_t mid = list.size();
        list.insert(list.end(), fresh.begin(), fresh.end());
        // Both halves are sorted, so a merge is needed only if the newest batch reaches back past
        // the old end. {2, 8} plus {5, 9} merges to {2, 5, 8, 9}; {2, 8} plus {9, 10} is already
        // in order.
        if (mid > 0 && idBefore(list[mid], list[mid - 1]))
            std::inplace_merge(list.begin(), list.begin() + std::ptrdiff_t(mid), list.end(), idBefore);
        fresh.clear();
    }
}

void Scene::runStarts() {
    if (!firstStarts_.empty()) {
        // One not ready yet (inactive, disabled) stays ahead for a later frame.
        std::vector<Ref<Component>> pending = std::move(firstStarts_);
        firstStarts_.clear();
        for (auto& r : pending) {
            Component* c = r.get();
            if (!c || c->started_) continue;
            GameObject& o = c->gameObject();
            if (o.destroyed()) continue;
            if (!o.activeInHierarchy() || !c->enabled || !c->awoken_) {
                firstStarts_.push_back(r);
                continue;
            }
            c->started_ = true;
            c->start();
        }
    }
    // Objects made during a frame start on the next one, in creation order (those
    // made by a start here start in this same step).
    startsRunning_ = true;
    for (startsCursor_ = 0; startsCursor_ < starts_.size(); ++startsCursor_) {
        GameObject* o = starts_[startsCursor_];
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (size_t k = 0; k < o->components().size(); ++k) {
            Component* c = o->components()[k].get();
            if (!c->started_ && c->enabled && c->awoken_) {
                c->started_ = true;
                c->start();
                if (o->destroyed()) break;
            }
        }
    }
    startsRunning_ = false;
    std::erase_if(starts_, [](GameObject* o) {
        const bool done = o->destroyed() || !anyUnstarted(*o);
        const bool hidden = !done && !o->activeInHierarchy();
        if (done || hidden) o->inStarts_ = false;
        if (hidden) o->startsWhenShown_ = true;
        return done || hidden;
    });
}

void Scene::runUpdates(Component::Phase phase) {
    // Only what stood before the frame steps: objects made during them wait in
    // newUpdates_. An object shown during the walk goes in at its place (see
    // enlistSteps); one found hidden leaves the list after the walk.
    const size_t p = phaseIndex(phase);
    auto& list = updates_[p];
    // Objects and components lie all over the heap and a frame visits hundreds: ask
    // for each object's memory some visits ahead, then for its list of components,
    // then for the components that step, so it arrives while earlier ones run.
    constexpr size_t kObjectAhead = 12, kListAhead = 8, kPartsAhead = 4;
    auto prefetch = [&](size_t j, int stage) {
        if (j >= list.size()) return;
        const GameObject* a = list[j];
        if (stage == 0) {
            __builtin_prefetch(&a->pendingDestroy_);
            __builtin_prefetch(&a->components_);
        } else if (stage == 1) {
            __builtin_prefetch(a->components_.data());
        } else {
            for (uint64_t r = a->steps_[p]; r; r &= r - 1) {
                const char* c = reinterpret_cast<const char*>(a->components_[size_t(std::countr_zero(r))].get());
                __builtin_prefetch(c);
                __builtin_prefetch(c + 64);
            }
        }
    };
    for (size_t j = 0; j < kObjectAhead; ++j) {
        prefetch(j, 0);
        if (j < kListAhead) prefetch(j, 1);
        if (j < kPartsAhead) prefetch(j, 2);
    }
    bool hidden = false;
    updatesRunning_[p] = true;
    for (size_t& i = updatesCursor_[p] = 0; i < list.size(); ++i) {
        prefetch(i + kObjectAhead, 0);
        prefetch(i + kListAhead, 1);
        prefetch(i + kPartsAhead, 2);
        GameObject* o = list[i];
        // An object on these lists is alive (it leaves them before it is freed or
        // its life ends), so only the destroy mark is read, not the shared life.
        if (o->pendingDestroy_) continue;
        if (!o->activeInHierarchy()) {
            hidden = true;
            continue;
        }
        // A component added meanwhile has not started, so the mask read once holds.
        for (uint64_t m = o->steps_[p]; m; m &= m - 1) {
            Component* c = o->components_[size_t(std::countr_zero(m))].get();
            if (c->started_ && c->enabled) c->update();
            if (o->pendingDestroy_) break;
        }
        for (size_t k = 64; k < o->components_.size() && !o->pendingDestroy_; ++k) {
            Component* c = o->components_[k].get();
            if (c->updates_ && phaseIndex(c->phase_) == p && c->started_ && c->enabled) c->update();
        }
    }
    updatesRunning_[p] = false;
    // Hidden ones wait off the list until they or a parent are shown: a monster's
    // key crystal stays hidden all its life.
    if (hidden)
        std::erase_if(list, [p](GameObject* o) {
            if (o->pendingDestroy_ || o->activeInHierarchy()) return false;
            o->inUpdates_[p] = false;
            o->stepsWhenShown_[p] = true;
            return true;
        });
}

void Scene::runTimedDestroys() {
    double now = clock_.time();
    for (auto& t : timedDestroys_)
        if (t.obj && t.at <= now) markDestroy(*t.obj);
    // Same test and same `now` as the loop above, so exactly the entries that fired, or whose
    // object is already gone, are dropped.
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !t.obj || t.at <= now; });
}

// The order matters: merging after the starts gives a newly started object its first update in the
// same frame, and timed destroys come before the flush so that they take effect in this frame too.
void Scene::step() {
    runStarts();
    mergeNewUpdates();
    runUpdates(Component::Phase::Game);
    scheduler_.runInvokes();
    scheduler_.runRoutines();
    runUpdates(Component::Phase::Late);
    runTimedDestroys();
    flushDestroyed();
}

void Scene::flushDestroyed() {
    if (!anyPendingDestroy_) return;
    anyPendingDestroy_ = false;
    for (auto& o : objects_) {
        if (!o->pendingDestroy_) continue;
        o->life_->alive = false;
        for (auto& c : o->components()) {
            // The scheduler keys its calls and routines by raw component pointer, so they must be
            // dropped before the component is freed.
            scheduler_.forget(c.get());
            c->onDestroy();
        }
    }
    // Detach from surviving parents, then free.
    for (auto& o : objects_)
        if (o->pendingDestroy_ && o->transform.parent() && !o->transform.parent()->pendingDestroy_)
            o->setParent(nullptr);
    // Only the top of a dying subtree has a surviving parent; everything below it goes along with
    // it. From here on the raw pointers are purged first, and objects_, the owner, comes last.
    auto gone = [](GameObject* o) { return o->pendingDestroy_; };
    std::erase_if(starts_, gone);
    for (size_t p = 0; p < 2; ++p) {
        std::erase_if(updates_[p], gone);
        std::erase_if(newUpdates_[p], gone);
    }
    for (auto& t : tracked_) std::erase_if(t.objects, gone);
    for (auto& o : objects_)
        if (o->pendingDestroy_) o->inStarts_ = o->inUpdates_[0] = o->inUpdates_[1] = false;
    std::erase_if(objects_, [](auto& o) { return o->pendingDestroy_; });
}

void Scene::clear() {
    for (auto& o : objects_) {
        bool keep = false;
        for (const GameObject* g = o.get(); g; g = g->transform.parent()) keep |= g->persistent;
        if (!keep) o->pendingDestroy_ = anyPendingDestroy_ = true;
    }
    timedDestroys_.clear();
    flushDestroyed();
}

// --- Behaviour ---

void Behaviour::invoke(const std::string& name, float seconds, std::function<void()> fn) {
    // Passing `this` as owner ties the call to the component: it is discarded when the component's
    // object is destroyed.
    scene().scheduler().invoke(this, name, seconds, std::move(fn));
}
void Behaviour::invokeRealtime(const std::string& name, float seconds, std::function<void()> fn) {
    scene().scheduler().invoke(this, name, seconds, std::move(fn), true);
}
void Behaviour::cancelInvoke(const std::string& name) { scene().scheduler().cancelInvoke(this, name); }
void Behaviour::cancelInvoke() { scene().scheduler().cancelInvoke(this, ""); }
bool Behaviour::isInvoking(const std::string& name) const {
    // The cast is harmless, as the scheduler only compares the pointer.
    return scene().scheduler().isInvoking(const_cast<Behaviour*>(this), name);
}
RoutineHandle Behaviour::startRoutine(Routine routine) {
    return scene().scheduler().startRoutine(this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineHandle h) { scene().scheduler().stopRoutine(h); }
void Behaviour::stopAllRoutines() { scene().scheduler().stopAllRoutines(this); }
bool Behaviour::isRunning(RoutineHandle h) const { return scene().scheduler().isRunning(h); }
GameObject& Behaviour::instantiate(const Template& t, Vec2 position, float rotation, GameObject* parent) {
    return scene().instantiate(t, position, rotation, parent);
}
void Behaviour::destroy(GameObject& obj) { scene().destroy(obj); }
void Behaviour::destroy(GameObject& obj, float seconds) { scene().destroy(obj, seconds); }
const Clock& Behaviour::time() const { return scene().clock(); }

} // namespace engine
