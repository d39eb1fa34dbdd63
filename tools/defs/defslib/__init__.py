"""Builds the game's definition files from installed dictionary sources."""
