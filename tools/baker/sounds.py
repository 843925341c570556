def plan(sources):
    return []
