#include "ParticlesView.h"

#include <algorithm>

ParticlesView::ParticlesView(int requested, int maxCount, float spreadX, float spreadY)
    : count(std::clamp(requested, 0, maxCount)), spreadX(spreadX), spreadY(spreadY)
{
}

ParticlesView::~ParticlesView()
{
    term();
}

void ParticlesView::term() {}

void ParticlesView::start()
{
    setVisible(true);
    running = true;
}
