"""Builds the resources."""
