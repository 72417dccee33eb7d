// Placeholder translation unit while the engine has no sources.
