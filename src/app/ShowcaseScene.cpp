/*
 * Builds a demo scene in code and then leaves it running. buildShowcaseScene creates the camera,
 * tiles, hero, coins, text panel and button once, in that order; after that the hero's movement
 * comes from ShowcaseWalker, whose coroutine advances frame by frame. Walker and builder both
 * scale by kCell, so the corners of the walk fall on tile positions. Animators are attached only
 * if their asset exists, and the walker also works without one.
 */
#include "app/ShowcaseScene.h"
#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

namespace app {

using namespace engine;

namespace {

constexpr float kCell = 1.275f;

// Walks the hero round a small square, turning its facing at each corner.
class ShowcaseWalker : public Behaviour {
public:
    void start() override {
        animator_ = gameObject().getComponent<Animator>();
        startRoutine(walk());
    }

private:
    Routine walk() {
        const Vec2 corners[] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
        const int facing[] = {3, 0, 2, 1}; // right, up, left, down
        // Leg n runs from corners[n] to the next corner, and facing[n] is the value for that
        // direction. Leg 0 goes from (-2, -1) to (2, -1) and sets 3; leg 3 wraps round to
        // corners[0] and sets 1.
        for (int leg = 0;; leg = (leg + 1) % 4) {
            Vec2 to = corners[(leg + 1) % 4] * kCell;
            if (animator_) {
                animator_->setInteger("Direcao", facing[leg]);
                animator_->setBool("Andando", true);
            }
            // The comparison is exact, so the leg ends only once moveTowards has put the hero on
            // the corner itself. Scaling by the frame time keeps the speed independent of the
            // frame rate.
            while (transform().position() != to) {
                transform().setPosition(moveTowards(transform().position(), to, 2.5f * time().deltaTime()));
                co_await nextFrame();
            }
            if (animator_) animator_->setBool("Andando", false);
            co_await wait(0.6f);
        }
    }
    // Stays null when the hero has no Animator; the walk then goes on without animation.
    Animator* animator_ = nullptr;
};

GameObject& uiObject(Scene& s, const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    o.addComponent<UiRect>(pos, size);
    return o;
}

} // namespace

void buildShowcaseScene(Scene& scene) {
    auto& eng = Engine::current();
    auto& assets = eng.assets();

    GameObject& cam = scene.createObject("Main Camera");
    cam.addComponent<Camera>().background = Color::hex(0x10121c);

    // A floor of every variant with a ring of wall, if the art is there.
    for (int x = -7; x <= 7; ++x)
        for (int y = -4; y <= 3; ++y) {
            bool edge = x == -7 || x == 7 || y == -4 || y == 3;
            GameObject& t = scene.createObject("tile");
            t.transform.localPosition = Vec2{float(x), float(y)} * kCell;
            // In C++ the remainder of a negative number is negative or zero, so 6 is added before
            // the second remainder. For x = -6, y = -3 the sum is -81, which gives -3, then 3.
            int variant = ((x * 7 + y * 13) % 6 + 6) % 6;
            t.addComponent<SpriteRenderer>(edge ? "wall_dungeon" : "floor_dungeon", edge ? 15 : variant, -10);
        }

    GameObject& hero = scene.createObject("Hero");
    hero.tag = "Player";
    // The start must be the walker's corners[0], or the first leg would not be a straight walk to
    // the right.
    hero.transform.localPosition = Vec2{-2, -1} * kCell;
    hero.addComponent<SpriteRenderer>("hero_walk_down", 0, 0);
    if (assets.exists("animations/showcase_hero"))
        hero.addComponent<Animator>(assets.shared<AnimationController>("animations/showcase_hero"));
    hero.addComponent<ShowcaseWalker>();

    for (int i = 0; i < 3; ++i) {
        GameObject& coin = scene.createObject("coin");
        // The coins lie on row 0 at columns -1, 0 and 1, inside the square the hero walks along
        // rows -1 and 1.
        coin.transform.localPosition = Vec2{float(-1 + i), 0} * kCell;
        coin.addComponent<SpriteRenderer>("coin", i, 0);
        if (assets.exists("animations/coin"))
            coin.addComponent<Animator>(assets.shared<AnimationController>("animations/coin"));
    }

    GameObject& panel = uiObject(scene, "Panel", {0, 330}, {1500, 300});
    auto& bg = panel.addComponent<Image>();
    bg.color = Color::hex(0x1c1a2b, 230);
    bg.borderColor = Color::hex(0x07060d);
    bg.borderWidth = 12;

    GameObject& title = uiObject(scene, "Title", {0, 70}, {1400, 110}, &panel);
    auto& t = title.addComponent<Label>("Você ainda não morreu!", 88);
    t.font = Label::Font::Title;
    t.color = Color::hex(0xffe9a8);
    t.shadow = Color::hex(0x07060d);

    GameObject& sub = uiObject(scene, "Subtitle", {0, -60}, {1400, 120}, &panel);
    auto& st = sub.addComponent<Label>("You haven't died yet! · ¡Todavía no has muerto! · Coração, ação, pão", 44);
    st.color = Color::hex(0xd8d4f0);

    GameObject& btn = uiObject(scene, "btnSom", {0, -400}, {560, 130});
    auto& face = btn.addComponent<Image>();
    face.color = Color::hex(0x3b6e4f);
    face.borderColor = Color::hex(0x07060d);
    face.borderWidth = 12;
    auto& lbl = btn.addComponent<Label>("Tocar um som", 56);
    lbl.shadow = Color::hex(0x07060d);
    auto& sound = btn.addComponent<AudioSource>("coin");
    auto& b = btn.addComponent<Button>();
    // The callback holds a reference to the AudioSource on the button's own object, so it may run
    // only while that component exists.
    b.onClick = [&sound] { sound.play(); };
    eng.ui().focus(&b);
}

} // namespace app
