/*
 * Moves the counter before loading, so the call that reaches m_count loads nothing.
 */
#include "LoadingStep.h"

void LoadingStep::next()
{
    if (m_current < m_count)
    {
        ++m_current;
    }
    m_done = m_current >= m_count;
}

void LoadingStep::loadNext()
{
    next();
    if (!m_done)
    {
        load();
    }
}
