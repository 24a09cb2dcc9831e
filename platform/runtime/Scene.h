#pragma once
// Scenes by build index, each made by a builder function that the app registers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // Top-level objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t objectCount() const { return objects_.size() - holes_; }

private:
    friend class GameObject;
    friend class Engine;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Closes the holes that released objects leave, keeping creation order.
    void Compact();

    int buildIndex_;
    std::string name_;
    // Each object knows its slot here, so releasing one leaves a hole in O(1) instead of a search.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t holes_ = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

// A background scene load. Progress runs from 0 to 0.9 while loading and stays at exactly 0.9 while the
// activation is held back; once allowed, the scene switches at the end of the frame and progress is 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    int sceneIndex_ = -1;
    double startedAt_ = 0.0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static void ClearRegistry();
    static bool IsRegistered(int buildIndex);
    // Switches to the scene at the end of the current frame.
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    static int activeSceneIndex();
    // How long a background load takes, in real seconds (headless stand-in for reading the scene's data).
    static void SetBackgroundLoadSeconds(float seconds);
};

}  // namespace engine
