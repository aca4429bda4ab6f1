// Keeps the assets library non-empty until it holds pictures.
