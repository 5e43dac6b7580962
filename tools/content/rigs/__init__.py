"""Reads, poses and draws the cut-out figures described in docs/figures.md."""
