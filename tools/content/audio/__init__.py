"""Renders music and sound effects with abc2midi, FluidSynth and SoX."""
