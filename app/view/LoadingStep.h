// One step of the staged loading, made of numbered sub-steps.
#pragma once

class GameController;

/// A step runs its sub-steps 0 to count-1, one per call of loadNext; the call after the last one marks it
/// done. A step that waits for an asynchronous answer sets its waiting flag; the loader then polls later.
class LoadingStep
{
public:
    /// `controller` is not owned.
    explicit LoadingStep(GameController* controller) : m_controller(controller) {}
    virtual ~LoadingStep() = default;
    LoadingStep(const LoadingStep&) = delete;
    LoadingStep& operator=(const LoadingStep&) = delete;

    /// Sets the sub-step count.
    virtual void init() = 0;
    /// Performs the current sub-step.
    virtual void load() = 0;

    /// Advances the current sub-step; done once it reaches the count (or was there already).
    void next();
    /// next(), then load() unless the step is done.
    void loadNext();

    bool isDone() const { return m_done; }
    bool isWaiting() const { return m_waiting; }
    int getCurrent() const { return m_current; }
    int getCount() const { return m_count; }
    GameController* getController() const { return m_controller; }

protected:
    bool m_done = false;
    bool m_waiting = false;
    int m_current = -1;
    int m_count = 0;
    GameController* m_controller = nullptr;
};
